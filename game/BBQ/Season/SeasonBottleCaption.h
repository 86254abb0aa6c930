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
// tutorial and the automation look for, and writes its caption under it. The bottle
// learns its seasoning only after it is made, so this happens on its first frame.
class SeasonBottleCaption : public engine::Behaviour {
  public:
    SeasonBottleUI* bottle = nullptr;
    engine::Text* caption = nullptr;

    static std::string ObjectNameOf(SeasonType seasonType);
    // The words under a bottle: the seasoning's name; the oil is brushed on, so its bottle reads
    // as the press does ("刷油"), the way the tutorial names it.
    static std::string CaptionOf(SeasonType seasonType, const std::string& seasonName);

  protected:
    void Start() override;
};

}  // namespace game
