#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Common/Player/Enums.h"

namespace engine {
class Image;
}

namespace game {

// The coal bed of the stall's grill: one lump per piece of coal in the grill and the fire's
// glow, fainter at a low fire. Follows the coal service while shown.
class GrillFireView : public engine::Behaviour {
  public:
    engine::Image* glow = nullptr;
    std::vector<engine::GameObject*> coalPieces;  // shown one per piece, in order

    // The glow's opacity at a fire level (none: not shown).
    static float GlowAlpha(FireLevel level);
    void RefreshUI();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
