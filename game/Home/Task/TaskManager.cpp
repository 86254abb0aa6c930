/*
 * Owns the running task list: restores finished tasks from the saved ids, measures progress and
 * pays rewards. Progress is not accumulated here but derived from the player's record on demand. A
 * task finishes through SubmitTask, reached either from a row's button or from
 * SubmitReachedUnlockTasks, which sets the flag, gives the reward and stores the id. On the next
 * start the stored ids bring back the flags, and with them the unlocked goods.
 */
#include "game/Home/Task/TaskManager.h"

#include <algorithm>

#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

void TaskManager::Awake() {
    if (!ClaimInstance()) return;
    // A copy: the finished flags and progress are the manager's own.
    if (taskList.empty()) taskList = LoadedCatalogue<std::vector<TaskData>>::Get();
    // At once rather than on the first frame: the services that start then (the shopkeeper's
    // talks) must find the goods these tasks unlocked already in the market.
    RestoreFinishedTasks();
    // Depends on the flags restored just above. Only the goods are unlocked again; no task is
    // submitted, so no reward money is paid twice.
    for (GoodsId goodsId : GoodsUnlockedByFinishedTasks()) {
        auto* market = RequireService<GoodsItemManager>();
        if (!market) return;
        market->UnlockGoods(goodsId);
    }
}

void TaskManager::RestoreFinishedTasks() {
    const auto* store = RequireService<UserDataManager>();
    if (!store) return;
    const std::vector<std::string>& done = store->taskDatas();
    // Assigned both ways, so the saved ids overrule whatever isFinished value the catalogue
    // carried.
    for (TaskData& task : taskList)
        task.isFinished = std::find(done.begin(), done.end(), task.taskId) != done.end();
}

std::vector<GoodsId> TaskManager::GoodsUnlockedByFinishedTasks() const {
    std::vector<GoodsId> goods;
    for (const TaskData& task : taskList)
        if (task.taskType == TaskType::UnlockGoods && task.isFinished)
            goods.push_back(task.goodsId);
    return goods;
}

// Gives the first kShownTasks open tasks in list order, so finishing one lets the next move up.
// The pointers refer into taskList and become invalid if it is resized.
std::vector<TaskData*> TaskManager::GetDisplayTaskData() {
    std::vector<TaskData*> shown;
    for (TaskData& task : taskList) {
        if (shown.size() == kShownTasks) break;
        if (task.isUnlocked && !task.isFinished) shown.push_back(&task);
    }
    return shown;
}

void TaskManager::AddOperationLog(OperationType operationType) {
    auto* store = RequireService<UserDataManager>();
    if (!store) return;
    // Stored before the notification, so a listener that measures progress already gets the new
    // count.
    store->AddOperationLog(operationType);
    OnTaskProgressChanged.Raise();
}

int TaskManager::GetOperationLogNum(OperationType operationType) const {
    const auto* store = RequireService<UserDataManager>();
    return store ? store->GetOperationLogNum(operationType) : 0;
}

// Progress is not checked here; callers must have established that the target is reached. An
// unknown id does nothing.
void TaskManager::SubmitTask(const std::string& taskId) {
    auto* store = RequireService<UserDataManager>();
    if (!store) return;
    for (TaskData& task : taskList) {
        // A finished task has been paid: handing it in again changes nothing.
        if (task.taskId != taskId || task.isFinished) continue;
        // Flagged before the reward, so a repeated call for the same id during the payout would
        // skip it.
        task.isFinished = true;
        GetReward(task);
        store->AddTaskData(task.taskId);
    }
}

void TaskManager::GetReward(const TaskData& taskData) {
    switch (taskData.taskType) {
        case TaskType::SellGoods:
        case TaskType::OperationTask: {
            auto* store = RequireService<UserDataManager>();
            if (!store) return;
            store->AddMoney(taskData.rewardMoney);
            BookOtherMoney(OtherMoney::TaskReward, taskData.rewardMoney);
            break;
        }
        // The reward is the good itself; a rewardMoney set on such a task is not paid.
        case TaskType::UnlockGoods:
            if (auto* market = RequireService<GoodsItemManager>())
                market->UnlockGoods(taskData.goodsId);
            break;
        default:
            break;
    }
}

// Clears the flags in memory only. The saved ids remain, so RestoreFinishedTasks would set them
// again.
void TaskManager::NoDo() {
    for (TaskData& task : taskList)
        task.isFinished = false;
}

// Leaves the task untouched; callers decide whether to store the result. Without a record, or for
// another type, the task's last known count is returned.
int TaskManager::MeasureProgress(const TaskData& task) const {
    const auto* found = RequireService<UserDataManager>();
    if (!found) return task.currentCount;
    const UserDataManager& store = *found;
    switch (task.taskType) {
        case TaskType::SellGoods:
            return store.GetGoodsCount(task.goodsId);
        case TaskType::UnlockGoods:
            // Unlocking is measured by total income, not by the money held, so spending does not
            // set it back.
            return store.GetUserData().totalIncome;
        case TaskType::OperationTask:
            return GetOperationLogNum(task.operationType);
        default:
            return task.currentCount;
    }
}

// Hands in unlocking tasks without a click. It looks at neither isUnlocked nor the display limit,
// so tasks not on show are included.
void TaskManager::SubmitReachedUnlockTasks() {
    const auto* store = RequireService<UserDataManager>();
    if (!store) return;
    const int income = store->GetUserData().totalIncome;
    // Ids first: SubmitTask walks the list itself.
    std::vector<std::string> reached;
    for (TaskData& task : taskList) {
        if (task.taskType != TaskType::UnlockGoods || task.isFinished) continue;
        task.currentCount = income;
        // With an income of 1200, a target of 1000 is collected for submission, while a target of
        // 1500 only gets its progress updated.
        if (income >= task.targetCount) reached.push_back(task.taskId);
    }
    for (const std::string& id : reached)
        SubmitTask(id);
}

}  // namespace game
