#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Vector2.h"
#include "game/BBQ/BeginnerTutorial/TutorialProgress.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BeginnerTutorial;

// Shows the tutorial's hint for the current step and an arrow over the stall element it
// names, and moves the tutorial on when the step is seen done. Hidden while the rules pager is
// open; the finishing words stay for a few seconds of game time.
class TutorialHintUI : public engine::Behaviour {
  public:
    BeginnerTutorial* tutorial = nullptr;
    engine::GameObject* hintRoot = nullptr;
    engine::Text* hintText = nullptr;
    engine::RectTransform* arrow = nullptr;  // its bottom tip points at the element's top edge
    float finishHintSeconds = 4.0f;
    // Where names are looked up: the scene's root above this view when not set.
    engine::GameObject* searchRoot = nullptr;

  protected:
    // Starts the tutorial on the first frame at the stall.
    void Start() override;
    // Scaled time: the tour stands still while the game is paused.
    void Update() override;

  private:
    void FollowProgress();
    void ShowHint();
    void PointArrowAt(engine::GameObject* target);
    engine::GameObject* SearchRoot();

    TutorialProgress progress_;
    float finishShownFor_ = 0.0f;
};

}  // namespace game
