#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/data/PictureRef.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One customer at the stall: the customer's picture, a speech bubble stating the order, and a
// hat on holidays. Lives from the customer's order until the customer is removed. After a serve
// it shows how the customer took it: a line in the bubble, a face on its corner, and a bad serve
// shakes the bubble (on real time, for shakeSeconds).
class ConsumerUI : public engine::Behaviour {
  public:
    engine::Image* icon = nullptr;
    engine::Image* dialogIcon = nullptr;  // the bubble
    engine::Text* dialogText = nullptr;
    engine::GameObject* holidayHat = nullptr;
    engine::Image* reactionFace = nullptr;  // hidden until the customer reacts
    engine::PictureRef pleasedFace;
    engine::PictureRef displeasedFace;
    float shakeSeconds = 0.5f;
    float shakeDistance = 14.0f;  // units to each side
    CustomerRuntimePtr customer;

    void Init(CustomerRuntimePtr data);
    void RefreshUI();
    void RefreshDialog();
    void React(bool pleased, const std::string& line);

  private:
    engine::Routine ShakeBubble();
};

}  // namespace game
