/*
 * Shows one task as a row and hands it in when its button is clicked. SetData must run before a
 * click can be handled, since SubmitTask relies on the task and panel pointers stored there. The
 * task belongs to the caller's list and must outlive the row.
 */
#include "game/Home/Task/TaskItem.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Home/Task/TaskPanel.h"

namespace game {

void TaskItem::Awake() {
    submitButton->onClick.AddListener([this] { SubmitTask(); });
}

void TaskItem::SetData(TaskData* data, TaskPanel* taskPanel) {
    panel_ = taskPanel;
    data_ = data;
    nameText->text = data->taskName;
    const TaskManager* tasks = RequireService<TaskManager>();
    if (!tasks) return;
    // The measured progress is written back into the shared task, so other readers of that entry
    // see it too.
    data->currentCount = tasks->MeasureProgress(*data);
    progressText->text = fmt::format("{}/{}", data->currentCount, data->targetCount);
    ShowPicture(taskIcon, data->taskIcon);
    // An unlocking task pays in goods, not money: its row names the reward instead of a 0.
    rewardText->text = data->taskType == TaskType::UnlockGoods ? std::string("解锁")
                                                               : std::to_string(data->rewardMoney);
    ShowPicture(rewardIcon, data->rewardIcon);
    // The button is the gate for handing in, as TaskManager::SubmitTask does not check progress
    // itself: 4/5 hides it, 5/5 shows it.
    submitButton->gameObject()->SetActive(data->currentCount >= data->targetCount);
}

void TaskItem::SubmitTask() {
    Feedback::Sound("click_success");
    Feedback::Toast("任务完成：" + data_->taskName);
    TaskManager* tasks = RequireService<TaskManager>();
    if (!tasks) return;
    tasks->SubmitTask(data_->taskId);
    // Comes after the submission, when the task is flagged finished and GetDisplayTaskData leaves
    // it out.
    panel_->Refresh();
}

}  // namespace game
