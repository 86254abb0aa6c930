#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Vector2.h"
#include "game/BBQ/BeginnerTutorial/TutorialProgress.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BeginnerTutorial;

// Shows the tutorial's hint for the current step and an arrow over the stall element it
// names, and moves the tutorial on when the step is seen done. Hidden while the rules pager is
// open; the finishing words stay a moment and fade, on real time, so they leave the customers
// in view soon after the tour even if the stall is paused.
class TutorialHintUI : public engine::Behaviour {
  public:
    BeginnerTutorial* tutorial = nullptr;
    engine::GameObject* hintRoot = nullptr;
    engine::CanvasGroup* hintFade = nullptr;  // on hintRoot: the finishing words fade with it
    engine::Text* hintText = nullptr;
    engine::RectTransform* arrow = nullptr;  // its bottom tip points at the element's top edge
    float finishHintSeconds = 2.5f;
    float finishFadeSeconds = 0.5f;
    // Where names are looked up: the scene's root above this view when not set.
    engine::GameObject* searchRoot = nullptr;

  protected:
    // Starts the tutorial on the first frame at the stall.
    void Start() override;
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
