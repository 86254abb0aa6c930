#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

// Shows the clock's date, weekday and time in whichever of its labels are set; refreshed on
// every time and date change while shown. Does nothing while no clock exists.
class GameTimeUI : public engine::Behaviour {
  public:
    engine::Text* dateText = nullptr;
    engine::Text* weekText = nullptr;
    engine::Text* timeText = nullptr;

    void RefreshUI();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
