#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// The first day's guide on the home screen: a pulsing ring around the button of the next step
// with its one line beside it; nothing once the guide has nothing to show.
class HomeGuideUI : public engine::Behaviour {
  public:
    // Seconds of one pulse of the ring, and how much it grows at its widest.
    static constexpr float kPulseSeconds = 1.2f;
    static constexpr float kPulseGrowth = 0.12f;

    // Each step's mark (its ring and its line), by step: market, preparation, stall.
    engine::GameObject* marketMark = nullptr;
    engine::GameObject* prepareMark = nullptr;
    engine::GameObject* stallMark = nullptr;
    // The rings that pulse, one in each mark.
    engine::RectTransform* marketRing = nullptr;
    engine::RectTransform* prepareRing = nullptr;
    engine::RectTransform* stallRing = nullptr;

  protected:
    void Start() override { Update(); }
    // Follows the record every frame: a step done elsewhere takes its mark away at once.
    void Update() override;

  private:
    float phase_ = 0.0f;
};

}  // namespace game
