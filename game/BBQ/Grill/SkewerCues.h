#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/PictureRef.h"

namespace engine {
class Image;
}

namespace game {

class GrillFoodView;
struct GrillFoodRuntime;

// What the picture of a skewer cannot show, the side lying on the coals: smoke rises from it
// once that side is cooked through, thicker and darker once it burns, a 翻 chip asks for a
// turn while that side is done and the one facing up is not, and once that side is within a
// tenth of burning a "快翻" chip takes its place, over the word of that side's badge. Shapes,
// motion and words, never colour alone. Read every frame on scaled time, so the smoke stands still
// while the game does.
class SkewerCues : public engine::Behaviour {
  public:
    enum class Smoke { None, Light, Thick };

    GrillFoodView* view = nullptr;
    // Rising one after another; the light smoke uses the first two, the thick one all of them.
    std::vector<engine::Image*> puffs;
    engine::PictureRef lightPuff;
    engine::PictureRef thickPuff;
    engine::GameObject* flipHint = nullptr;
    // "快翻" on the front's and on the back's badge.
    engine::GameObject* frontTurnNowHint = nullptr;
    engine::GameObject* backTurnNowHint = nullptr;
    float riseHeight = 72.0f;  // units a puff climbs before it fades out
    float risePeriod = 1.4f;   // seconds of one puff's climb

    // From the side on the coals: cooked through, light; burned, thick.
    static Smoke SmokeOf(const GrillFoodRuntime& skewer);
    // The side on the coals is cooked through and the one facing up is still short of it.
    static bool ReadyToTurn(const GrillFoodRuntime& skewer);

  protected:
    void Update() override;

  private:
    void ShowSmoke(Smoke smoke);
    float clock_ = 0.0f;
};

}  // namespace game
