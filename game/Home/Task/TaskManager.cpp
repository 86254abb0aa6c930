#include "game/Home/Task/TaskManager.h"

#include <algorithm>

#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

void TaskManager::Awake() {
    if (!ClaimInstance()) return;
    // A copy: the finished flags and progress are the manager's own.
    if (taskList.empty()) taskList = LoadedCatalogue<std::vector<TaskData>>::Get();
    // At once rather than on the first frame: the services that start then (the shopkeeper's
    // talks) must find the goods these tasks unlocked already in the market.
    RestoreFinishedTasks();
    for (GoodsId goodsId : GoodsUnlockedByFinishedTasks())
        GoodsItemManager::Instance->UnlockGoods(goodsId);
}

void TaskManager::RestoreFinishedTasks() {
    const std::vector<std::string>& done = UserDataManager::Instance->taskDatas();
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

std::vector<TaskData*> TaskManager::GetDisplayTaskData() {
    std::vector<TaskData*> shown;
    for (TaskData& task : taskList) {
        if (shown.size() == kShownTasks) break;
        if (task.isUnlocked && !task.isFinished) shown.push_back(&task);
    }
    return shown;
}

void TaskManager::AddOperationLog(OperationType operationType) {
    UserDataManager::Instance->AddOperationLog(operationType);
    OnTaskProgressChanged.Raise();
}

int TaskManager::GetOperationLogNum(OperationType operationType) const {
    return UserDataManager::Instance->GetOperationLogNum(operationType);
}

void TaskManager::SubmitTask(const std::string& taskId) {
    for (TaskData& task : taskList) {
        // A finished task has been paid: handing it in again changes nothing.
        if (task.taskId != taskId || task.isFinished) continue;
        task.isFinished = true;
        GetReward(task);
        UserDataManager::Instance->AddTaskData(task.taskId);
    }
}

void TaskManager::GetReward(const TaskData& taskData) {
    switch (taskData.taskType) {
        case TaskType::SellGoods:
        case TaskType::OperationTask:
            UserDataManager::Instance->AddMoney(taskData.rewardMoney);
            BookOtherMoney(OtherMoney::TaskReward, taskData.rewardMoney);
            break;
        case TaskType::UnlockGoods:
            GoodsItemManager::Instance->UnlockGoods(taskData.goodsId);
            break;
        default:
            break;
    }
}

void TaskManager::NoDo() {
    for (TaskData& task : taskList)
        task.isFinished = false;
}

int TaskManager::MeasureProgress(const TaskData& task) const {
    const UserDataManager& store = *UserDataManager::Instance;
    switch (task.taskType) {
        case TaskType::SellGoods:
            return store.GetGoodsCount(task.goodsId);
        case TaskType::UnlockGoods:
            return store.GetUserData().totalIncome;
        case TaskType::OperationTask:
            return GetOperationLogNum(task.operationType);
        default:
            return task.currentCount;
    }
}

void TaskManager::SubmitReachedUnlockTasks() {
    const int income = UserDataManager::Instance->GetUserData().totalIncome;
    // Ids first: SubmitTask walks the list itself.
    std::vector<std::string> reached;
    for (TaskData& task : taskList) {
        if (task.taskType != TaskType::UnlockGoods || task.isFinished) continue;
        task.currentCount = income;
        if (income >= task.targetCount) reached.push_back(task.taskId);
    }
    for (const std::string& id : reached)
        SubmitTask(id);
}

}  // namespace game
