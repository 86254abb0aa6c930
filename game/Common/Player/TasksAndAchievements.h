#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Common/Player/UserData.h"

namespace game {

// The tasks the player has submitted and the achievements reached; each addition saves.
class TasksAndAchievements {
  public:
    TasksAndAchievements(UserData& record, std::function<void()> save);

    // A submitted task's id (duplicates allowed).
    void AddTaskData(const std::string& taskId);
    const std::vector<std::string>& taskDatas() const;
    void AddAchievement(const AchievementData& achievementData);

  private:
    UserData& record_;
    std::function<void()> save_;
};

}  // namespace game
