#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Grill/ScreenTemplate.h"

namespace game {

// Sits on the stall screen's area over the grill and hands it to the long-lived services that
// play the arm animations there: the seasoning shakes and the grill's flip. When the area goes
// with its scene it takes itself back, so no service is left pointing at a destroyed screen.
class SeasonActionArea : public engine::Behaviour {
  public:
    ScreenTemplate shakeAnimation;  // one shake, carrying a SeasonActionUI
    ScreenTemplate flipAnimation;   // the flip arm, carrying a SeasonActionUI

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
