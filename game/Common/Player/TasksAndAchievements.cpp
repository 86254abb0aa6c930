/*
 * Appends submitted task ids and reached achievements to the shared game record, running the save
 * callback straight after each append so that the new entry is already in the record when it is
 * saved.
 */
#include "game/Common/Player/TasksAndAchievements.h"

#include <utility>

namespace game {

TasksAndAchievements::TasksAndAchievements(UserData& record, std::function<void()> save)
    : record_(record), save_(std::move(save)) {}

void TasksAndAchievements::AddTaskData(const std::string& taskId) {
    record_.taskIds.push_back(taskId);
    save_();
}

const std::vector<std::string>& TasksAndAchievements::taskDatas() const {
    return record_.taskIds;
}

void TasksAndAchievements::AddAchievement(const AchievementData& achievementData) {
    record_.achievementDatas.push_back(achievementData);
    save_();
}

}  // namespace game
