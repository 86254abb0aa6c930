#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "game/Common/Player/Enums.h"

namespace game {

inline constexpr const char* kTransitionScene = "TransitionScene";

// Remembers which move between home, market and stall is under way, so the passage scene knows
// what to play and where to go afterwards. Holds the last pair for the rest of the run.
class SceneTransitionManager : public engine::Service<SceneTransitionManager> {
  public:
    std::optional<std::string> fromScene;
    std::optional<std::string> toScene;

    void SetFromScene(const std::string& fromSceneT, const std::string& toSceneT);

  protected:
    void Awake() override { ClaimInstance(); }
};

// The passage between two scenes by name; any pair outside the four moves counts as the way
// from home to the market.
SceneType GetSceneType(const std::string& fromScene, const std::string& toScene);

// The one way for a screen to leave for another through its passage: records the pair and
// loads the passage scene at the end of the frame.
void TravelThroughPassage(const std::string& fromScene, const std::string& toScene);

}  // namespace game
