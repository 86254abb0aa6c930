#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "game/BBQ/Season/SeasonItem.h"

namespace game {

// The seasonings of the game, in catalogue order.
class SeasonManager : public engine::Service<SeasonManager> {
  public:
    static constexpr const char* kCatalogueFile = "data/seasons.json";

    // Loaded from the asset folder when created; empty (with an error logged) when the file is
    // missing or broken.
    std::vector<std::shared_ptr<SeasonItem>> seasonItems;

  protected:
    void Awake() override;
};

}  // namespace game
