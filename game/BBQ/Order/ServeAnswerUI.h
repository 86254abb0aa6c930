#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/input/Vector2.h"
#include "engine/ui/Geometry.h"
#include "game/BBQ/Order/OrderServing.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PlayerTopUI;
class StallCustomerArea;

// How a serve reads to the player: the word that floats up, the customer's line and whether the
// customer was pleased.
struct ServeVerdict {
    std::string word;  // 完美, 不错 or the fault
    std::string line;  // what the customer says
    bool pleased = false;
};
ServeVerdict VerdictOf(const ServeReport& serve);
// "+¥N", or that nothing was paid.
std::string PayText(int pay);

// The stall's answer to a serve, over the stall: the outcome word and the pay rise from the
// customer and fade, coins fly from there to the money counter, and the customer reacts in its
// view while leaving (ConsumerUI::React). On real time, so a pause never leaves it standing;
// a new serve takes over from the answer still showing. It takes no pointer.
class ServeAnswerUI : public engine::Behaviour {
  public:
    StallCustomerArea* customers = nullptr;
    // The top bar whose money the coins fly to and count up as they land (it is made after
    // this view); null, or a bar without its money text: no coins.
    std::function<PlayerTopUI*()> moneyCounter;
    engine::RectTransform* chip = nullptr;  // the word and the pay, on their backing
    engine::CanvasGroup* chipFade = nullptr;
    engine::Text* wordText = nullptr;
    engine::Text* payText = nullptr;
    engine::Color pleasedColor = engine::Color::white();
    engine::Color displeasedColor = engine::Color::white();
    std::vector<engine::Image*> coins;  // hidden until they fly; one per 20 paid, at least one
    // From the customer's middle to where the chip starts, and how far it rises from there.
    engine::Vector2 start{0.0f, -110.0f};
    engine::Vector2 rise{0.0f, 90.0f};
    float holdSeconds = 1.3f;
    float fadeSeconds = 0.4f;
    float coinSeconds = 0.6f;
    float coinGap = 0.08f;
    // The count is no shorter than this, so a single coin's pay is still seen to add up.
    float shortestCount = 0.35f;

    void Play(const ServeReport& serve);

  protected:
    void Awake() override;

  private:
    engine::Routine FloatChip(engine::Vector2 from);
    engine::Routine FlyCoin(engine::Image* coin, engine::RectTransform* counter,
                            engine::Vector2 from, float delay);
    // A point on the screen in this view's own units (from its centre).
    engine::Vector2 Local(engine::Vector2 screenPoint) const;
    void HideAll();
};

}  // namespace game
