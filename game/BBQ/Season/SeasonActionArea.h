#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace game {

class SeasonArmAnimation;

// The stall screen's area over the grill where the arm swings: it makes the animation object
// under itself for each shake the seasoning service announces and each flip of the grill. One
// arm at a time: a new shake or flip takes over from the arm still swinging. It listens from
// its creation until it goes with its scene.
class SeasonActionArea : public engine::Behaviour {
  public:
    ScreenTemplate shakeAnimation;  // one shake, carrying a SeasonArmAnimation
    ScreenTemplate flipAnimation;   // the flip arm, carrying a SeasonArmAnimation

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowShake();
    void ShowFlip();
    SeasonArmAnimation* NewArm(const ScreenTemplate& animation);
};

}  // namespace game
