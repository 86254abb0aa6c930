#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/ScreenTemplate.h"

namespace game {

// The row of bottles at the stall: one per seasoning of the catalogue, in its order.
class SeasonRootUI : public engine::Behaviour {
  public:
    ScreenTemplate seasonBottlePrefab;  // carries a SeasonBottleUI
    engine::GameObject* seasonRoot = nullptr;
    std::vector<SeasonItemPtr> seasonItems;
    // Refreshes the stall's top bar; handed to every bottle.
    std::function<void()> playerTopUI;

    void GenerateSeasonBottles();

  protected:
    void Awake() override;
};

}  // namespace game
