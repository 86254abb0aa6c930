/*
 * Runs two screen-mode switches as a pair in which turning one on quietly turns the other off and
 * changes the window mode. Start sets full screen on and windowed off before it listens, then
 * applies full screen itself. Because SetState raises no notification, the two handlers cannot set
 * each other off.
 */
#include "game/Common/Setting/SenceSettingController.h"

#include "engine/input/Device.h"
#include "engine/ui/Toggle.h"
#include "game/Common/Feedback.h"
#include "game/Common/Setting/ModeToggleItem.h"

namespace game {

void SenceSettingController::Start() {
    for (ModeToggleItem* item : {fullScreenToggle, fixedScreenToggle})
        if (item && item->Toggle()) item->Toggle()->interactable = false;
    if (fullScreenToggle) {
        fullScreenToggle->SetState(true);
        if (engine::Toggle* toggle = fullScreenToggle->Toggle())
            fullScreenListener_ =
                toggle->onValueChanged.AddListener([this](bool on) { OnFullScreenChanged(on); });
    }
    if (fixedScreenToggle) {
        fixedScreenToggle->SetState(false);
        if (engine::Toggle* toggle = fixedScreenToggle->Toggle())
            fixedScreenListener_ =
                toggle->onValueChanged.AddListener([this](bool on) { OnFixedScreenChanged(on); });
    }
    ApplyScreenMode(true);
}

void SenceSettingController::OnDestroy() {
    // The listeners capture this controller, so they are taken off before it goes.
    if (fullScreenToggle && fullScreenToggle->Toggle())
        fullScreenToggle->Toggle()->onValueChanged.RemoveListener(fullScreenListener_);
    if (fixedScreenToggle && fixedScreenToggle->Toggle())
        fixedScreenToggle->Toggle()->onValueChanged.RemoveListener(fixedScreenListener_);
}

void SenceSettingController::OnFullScreenChanged(bool isOn) {
    // A switch going off changes nothing here; the mode is applied by the one going on.
    if (!isOn) return;
    if (fixedScreenToggle) fixedScreenToggle->SetState(false);
    ApplyScreenMode(true);
}

void SenceSettingController::OnFixedScreenChanged(bool isOn) {
    Feedback::Sound("click_success");
    if (!isOn) return;
    if (fullScreenToggle) fullScreenToggle->SetState(false);
    ApplyScreenMode(false);
}

void SenceSettingController::ApplyScreenMode(bool fullScreen) {
    engine::Screen::SetFullScreen(fullScreen);
}

}  // namespace game
