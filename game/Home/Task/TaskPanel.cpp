#include "game/Home/Task/TaskPanel.h"

#include "engine/ui/Button.h"
#include "game/Common/Feedback.h"
#include "game/Common/ViewHelpers.h"
#include "game/Home/Task/TaskItem.h"
#include "game/Home/Task/TaskManager.h"

namespace game {

void TaskPanel::Awake() {
    closeButton->onClick.AddListener([this] {
        Feedback::Sound("click_success");
        gameObject()->SetActive(false);
    });
}

void TaskPanel::OnEnable() {
    TaskManager& tasks = *TaskManager::Instance;
    tasks.SubmitReachedUnlockTasks();
    tasks.OnTaskProgressChanged.Subscribe(this, [this] { Refresh(); });
    Refresh();
}

void TaskPanel::OnDisable() {
    TaskManager::Instance->OnTaskProgressChanged.Unsubscribe(this);
}

void TaskPanel::Refresh() {
    DestroyAll(rows_);
    const std::vector<TaskData*> shown = TaskManager::Instance->GetDisplayTaskData();
    for (TaskData* task : shown) {
        engine::GameObject* row = itemPrefab(content);
        row->GetComponent<TaskItem>()->SetData(task, this);
        rows_.push_back(row);
    }
    emptyText->SetActive(shown.empty());
}

}  // namespace game
