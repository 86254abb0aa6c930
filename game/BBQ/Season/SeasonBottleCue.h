#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SeasonBottleUI;

// What a stall bottle tells at a glance, beside its picture: the wish of the order in the
// works for its seasoning ("×1", "×2" on a red chip, "不要" on a dark one) and an empty stock
// (the bottle faded, "用完" over it). Read every frame: the order, the grill and the stock
// change under it.
class SeasonBottleCue : public engine::Behaviour {
  public:
    SeasonBottleUI* bottle = nullptr;
    engine::GameObject* wishBadge = nullptr;
    engine::Image* wishChip = nullptr;
    engine::Text* wishText = nullptr;
    engine::Color wantedColor = engine::Color::red();
    engine::Color unwantedColor = engine::Color::black();
    engine::GameObject* emptyBadge = nullptr;
    // Opacity of the bottle picture while its stock is empty.
    float emptyAlpha = 0.45f;

  protected:
    void Update() override;
};

}  // namespace game
