#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "game/Common/Player/Records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One seasoning wish in the order detail panel: the seasoning's icon and name and how many
// shakes the customer wants of it, or that it must not be on the skewer at all.
class RequestItemUI : public engine::Behaviour {
  public:
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    // The chip behind levelText: one colour for the shakes wanted, another for "must not".
    engine::Image* levelBadge = nullptr;
    engine::Color wantedColor = engine::Color::red();
    engine::Color unwantedColor = engine::Color::black();

    void SetData(const OrderRequest& request);
    // The shakes a wish needs, "×1" for Normal and "×2" for More, or "不要" for None.
    static std::string GetLevelText(RequestLevel level);
};

}  // namespace game
