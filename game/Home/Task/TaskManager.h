#pragma once

#include <string>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/Home/Task/TaskData.h"

namespace game {

// Tasks and the counting of player operations. Finished flags are rebuilt from the record's
// task ids when the service is created, and the goods those tasks unlocked are put back in the
// market; progress is measured when a row is shown.
class TaskManager : public engine::Service<TaskManager> {
  public:
    static constexpr std::size_t kShownTasks = 4;

    // Set by the builder before Awake; when left empty, Awake copies the loaded catalogue.
    std::vector<TaskData> taskList;
    // Raised by every operation logged here.
    engine::Notification OnTaskProgressChanged;

    std::vector<TaskData>& GetTaskList() { return taskList; }
    // The first four unlocked open tasks, in list order.
    std::vector<TaskData*> GetDisplayTaskData();
    void AddOperationLog(OperationType operationType);
    int GetOperationLogNum(OperationType operationType) const;
    // Hands in every open task with that id: finished, rewarded, saved.
    void SubmitTask(const std::string& taskId);
    void GetReward(const TaskData& taskData);
    // A new game: every task open again.
    void NoDo();
    // The finished flags as the record's task ids say.
    void RestoreFinishedTasks();
    std::vector<GoodsId> GoodsUnlockedByFinishedTasks() const;

    // The progress a row shows, by the task's type.
    int MeasureProgress(const TaskData& task) const;
    // Hands in every open income task whose target the total income has reached; the task
    // panel runs it each time it is shown.
    void SubmitReachedUnlockTasks();

  protected:
    void Awake() override;
};

}  // namespace game
