/*
 * Shows the open tasks at home and rebuilds its rows from TaskManager on every refresh, keeping no
 * task state of its own. Enabling runs a fixed sequence: hand in the reached income tasks,
 * subscribe to progress, draw. Disabling drops the subscription.
 */
#include "game/Home/Task/TaskPanel.h"

#include "engine/ui/Button.h"
#include "game/Common/Feedback.h"
#include "game/Common/RequireService.h"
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
    TaskManager* tasks = RequireService<TaskManager>();
    if (!tasks) return;
    // Runs before Refresh, so a task finished here is already gone from the first rows drawn.
    tasks->SubmitReachedUnlockTasks();
    tasks->OnTaskProgressChanged.Subscribe(this, [this] { Refresh(); });
    Refresh();
}

// Pairs with the subscription in OnEnable; without it a hidden panel would go on rebuilding its
// rows.
void TaskPanel::OnDisable() {
    if (TaskManager* tasks = FindService<TaskManager>())
        tasks->OnTaskProgressChanged.Unsubscribe(this);
}

void TaskPanel::Refresh() {
    TaskManager* tasks = RequireService<TaskManager>();
    if (!tasks) return;
    DestroyAll(rows_);
    const std::vector<TaskData*> shown = tasks->GetDisplayTaskData();
    for (TaskData* task : shown) {
        engine::GameObject* row = itemPrefab(content);
        row->GetComponent<TaskItem>()->SetData(task, this);
        rows_.push_back(row);
    }
    emptyText->SetActive(shown.empty());
}

}  // namespace game
