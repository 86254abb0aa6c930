#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ModeToggleItem;

// The screen-mode switches of the settings panel. Each time the panel is shown they light the
// mode the game is in (a start with --windowed, the browser's page, an earlier choice); only a
// tap on the other switch changes the mode.
class SenceSettingController : public engine::Behaviour {
  public:
    ModeToggleItem* fullScreenToggle = nullptr;
    ModeToggleItem* fixedScreenToggle = nullptr;

    // A tap that turns the lit switch off leaves it lit: one mode is always in force.
    void OnFullScreenChanged(bool isOn);
    void OnFixedScreenChanged(bool isOn);
    // true: full screen in a borderless window; false: a window.
    static void ApplyScreenMode(bool fullScreen);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    // Lights the switch of that mode and darkens the other, quietly.
    void ShowMode(bool fullScreen);

    int fullScreenListener_ = 0;
    int fixedScreenListener_ = 0;
};

}  // namespace game
