#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/Common/Player/Enums.h"

namespace engine {
class Text;
}

namespace game {

class SeasonBottleUI;

// Names a stall bottle after its seasoning ("CuminJar", "BrushOilButton", ...), the names the
// tutorial and the automation look for, and writes the seasoning's name under it. The bottle
// learns its seasoning only after it is made, so this happens on its first frame.
class SeasonBottleCaption : public engine::Behaviour {
  public:
    SeasonBottleUI* bottle = nullptr;
    engine::Text* caption = nullptr;

    static std::string ObjectNameOf(SeasonType seasonType);

  protected:
    void Start() override;
};

}  // namespace game
