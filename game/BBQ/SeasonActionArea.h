#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Grill/ScreenTemplate.h"

namespace game {

// The stall screen's area over the grill where the arm swings: it makes one animation object
// under itself for every shake the seasoning service announces and every flip of the grill.
// It listens from its creation until it goes with its scene.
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
};

}  // namespace game
