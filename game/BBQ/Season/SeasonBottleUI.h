#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "game/BBQ/Season/SeasonManager.h"

namespace game {

// One seasoning bottle at the stall; a click shakes that seasoning over every skewer on the
// grill. Seasoning costs no stamina; an empty bottle refuses the click.
class SeasonBottleUI : public engine::Behaviour {
  public:
    engine::Image* bottleImage = nullptr;
    SeasonType seasonType = SeasonType::Cumin;
    SeasonItemPtr seasonItem;
    // Refreshes the stall's top bar.
    std::function<void()> _playerTopUI;

    // Ignores a missing seasoning.
    void SetData(const SeasonItemPtr& item, std::function<void()> playerTopUI);
    void RefreshUI();
    // Bound to the bottle's button when one sits on the same object.
    void OnClick();

  protected:
    void Awake() override;
    // Looks the seasoning up again by its type.
    void Start() override;
};

}  // namespace game
