#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/PictureRef.h"
#include "engine/ui/Geometry.h"
#include "game/Common/Player/Enums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SeasonBottleUI;

// What a stall bottle tells at a glance, beside its picture: the wish of the order in the
// works for its seasoning, counting down as the shakes land ("×2", "×1" on a red chip, "✓" on
// a green one; "不要" on a dark one, turned into a framed warning chip when it was shaken
// anyway) and an empty stock (the bottle faded, "用完" over it). Read every frame: the order,
// the grill and the stock change under it.
class SeasonBottleCue : public engine::Behaviour {
  public:
    SeasonBottleUI* bottle = nullptr;
    engine::GameObject* wishBadge = nullptr;
    engine::Image* wishChip = nullptr;
    engine::Text* wishText = nullptr;
    engine::Color wantedColor = engine::Color::red();
    engine::Color unwantedColor = engine::Color::black();
    engine::Color metColor{0.13f, 0.41f, 0.22f, 1.0f};
    engine::Color textColor = engine::Color::white();
    // A broken wish: the chip takes this framed picture and dark words.
    engine::PictureRef warningPicture;
    engine::Color warningTextColor = engine::Color::black();
    engine::GameObject* emptyBadge = nullptr;
    // Opacity of the bottle picture while its stock is empty.
    float emptyAlpha = 0.45f;

    // How often this bottle's seasoning is on the order's skewers; 0 while none are laid.
    static int ShakenOnGrill(SeasonType seasonType);

  protected:
    void Update() override;

  private:
    void ShowWish(RequestLevel level);
};

}  // namespace game
