#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ModeToggleItem;

// The screen-mode switches of the settings panel. Both are shown but locked, so the game always
// runs full screen in a borderless window; the handlers stay for when windowed play is offered.
class SenceSettingController : public engine::Behaviour {
  public:
    ModeToggleItem* fullScreenToggle = nullptr;
    ModeToggleItem* fixedScreenToggle = nullptr;

    void OnFullScreenChanged(bool isOn);
    void OnFixedScreenChanged(bool isOn);
    // true: full screen in a borderless window; false: a window.
    static void ApplyScreenMode(bool fullScreen);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    int fullScreenListener_ = 0;
    int fixedScreenListener_ = 0;
};

}  // namespace game
