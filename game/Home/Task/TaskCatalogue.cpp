/*
 * Loads the task list and refuses it whole at the first bad entry. CheckEntry applies the rules
 * for a single task, some of which depend on its type, and the loop adds the uniqueness of ids
 * across the list.
 */
#include <set>

#include "game/Common/Catalogue.h"
#include "game/Home/Task/TaskData.h"

namespace game {

namespace {

constexpr int kHighestReward = 1000000;

std::string CheckEntry(const TaskData& task) {
    if (task.taskId.empty()) return "taskId is empty";
    // None lies within the accepted range, so a task without a type loads; GetReward pays nothing
    // for it.
    if (!IsMemberBetween(task.taskType, TaskType::None, TaskType::OperationTask))
        return "taskType " + std::to_string(static_cast<int>(task.taskType)) + " names no type";
    // A row offers its hand-in button once the count reaches the target, so a target of 0 would be
    // complete from the start.
    if (task.targetCount < 1) return "targetCount must be at least 1";
    if (task.rewardMoney < 0 || task.rewardMoney > kHighestReward)
        return "rewardMoney must be 0.." + std::to_string(kHighestReward);
    // A selling task counts sales of this good and an unlocking task hands it over as the reward.
    // For other types goodsId is not checked.
    const bool needsGood =
        task.taskType == TaskType::SellGoods || task.taskType == TaskType::UnlockGoods;
    if (needsGood && !IsMemberBetween(task.goodsId, GoodsId::GarlicChives, GoodsId::KingCrab))
        return "a goods task needs a goodsId";
    if (task.taskType == TaskType::OperationTask &&
        !IsMemberBetween(task.operationType, OperationType::GotoMarket, OperationType::StartGame))
        return "an operation task needs an operationType";
    return "";
}

}  // namespace

bool ReadTaskCatalogue(std::vector<TaskData>& out, std::string& error) {
    std::vector<TaskData> tasks;
    const CatalogueOptions options{
        "taskName", {"currentCount", "isUnlocked", "isFinished", "goodsId", "operationType"}};
    if (!ReadCatalogue(kTaskCatalogueFile, tasks, error, options)) return false;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        std::string problem = CheckEntry(tasks[i]);
        // Ids must be unique because SubmitTask acts on every task with a matching id: a repeat
        // would be finished and rewarded along with its twin.
        if (problem.empty() && !seen.insert(tasks[i].taskId).second)
            problem = "repeats taskId " + tasks[i].taskId;
        if (!problem.empty()) {
            error = CatalogueEntryError(kTaskCatalogueFile, i, tasks[i].taskName, problem);
            return false;
        }
    }
    // Reached only when all entries passed; until then the caller's list is untouched.
    out = std::move(tasks);
    return true;
}

}  // namespace game
