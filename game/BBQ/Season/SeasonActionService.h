#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "game/BBQ/Grill/ScreenTemplate.h"
#include "game/BBQ/Season/SeasonManager.h"

namespace game {

// Plays the arm animation of a shake: one object made from the template under actionRoot,
// which removes itself when its animation ends. Several may run at once.
class SeasonActionService : public engine::Service<SeasonActionService> {
  public:
    ScreenTemplate seasonActionPrefab;  // carries a SeasonActionUI
    engine::GameObject* actionRoot = nullptr;

    // Without a seasoning or a template: a warning and no animation.
    void Play(const SeasonItemPtr& seasonItem);

  protected:
    void Awake() override { ClaimInstance(); }
};

}  // namespace game
