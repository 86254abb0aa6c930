#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

// The note behind the stamina bar: what costs stamina today and what the rest refills it to.
// Filled each time it is shown.
class StaminaHelpPanel : public engine::Behaviour {
  public:
    engine::Text* helpText = nullptr;

  protected:
    void OnEnable() override;
};

}  // namespace game
