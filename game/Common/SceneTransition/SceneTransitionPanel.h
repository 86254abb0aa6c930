#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Common/SceneTransition/SceneTransitionConfig.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The passage scene's player: picks the passage for the recorded pair of scenes, shows its
// street, sends its figure across and loads the target scene on arrival.
class SceneTransitionPanel : public engine::Behaviour {
  public:
    // Makes the travelling figure under `parent`; it carries an animator with the state
    // "GoToMarket".
    using FigureTemplate = std::function<engine::GameObject*(engine::GameObject* parent,
                                                             const SceneTransitionConfig&)>;

    std::string fromScene;
    std::string toScene;
    std::vector<SceneTransitionConfig> sceneTransitionConfigs;
    FigureTemplate gameObjectPrefab;
    // Where the figure walks (positions are from its lower left corner), the street picture
    // and the line that says where the way leads.
    engine::GameObject* stage = nullptr;
    engine::Image* street = nullptr;
    engine::Text* captionText = nullptr;

    void Play();
    SceneType GetSceneType() const;
    std::optional<SceneTransitionConfig> GetSceneTransitionConfig(SceneType sceneType) const;

  protected:
    // Takes the pair from the manager (home to market when none was recorded) and plays.
    void Start() override;

  private:
    // Scaled time: a paused game holds the figure where it is.
    engine::Routine Passage();
};

}  // namespace game
