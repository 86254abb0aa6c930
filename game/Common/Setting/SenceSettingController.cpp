/*
 * Keeps two switches showing opposite states and changes the screen mode when one of them is
 * turned on. Start hooks a listener to each, OnEnable sets both from the current mode, and
 * OnDestroy removes the listeners by the ids kept from Start. Each handler relights the pair
 * through ShowMode, whose quiet SetState does not call the handlers again, and applies its mode
 * only when isOn is true.
 */
#include "game/Common/Setting/SenceSettingController.h"

#include "engine/input/Device.h"
#include "engine/ui/Toggle.h"
#include "game/Common/Feedback.h"
#include "game/Common/Setting/ModeToggleItem.h"

namespace game {

void SenceSettingController::Start() {
    if (fullScreenToggle && fullScreenToggle->Toggle())
        fullScreenListener_ = fullScreenToggle->Toggle()->onValueChanged.AddListener(
            [this](bool on) { OnFullScreenChanged(on); });
    if (fixedScreenToggle && fixedScreenToggle->Toggle())
        fixedScreenListener_ = fixedScreenToggle->Toggle()->onValueChanged.AddListener(
            [this](bool on) { OnFixedScreenChanged(on); });
}

void SenceSettingController::OnEnable() {
    ShowMode(engine::Screen::fullScreen());
}

void SenceSettingController::OnDestroy() {
    if (fullScreenToggle && fullScreenToggle->Toggle())
        fullScreenToggle->Toggle()->onValueChanged.RemoveListener(fullScreenListener_);
    if (fixedScreenToggle && fixedScreenToggle->Toggle())
        fixedScreenToggle->Toggle()->onValueChanged.RemoveListener(fixedScreenListener_);
}

void SenceSettingController::OnFullScreenChanged(bool isOn) {
    ShowMode(true);
    if (isOn) ApplyScreenMode(true);
}

void SenceSettingController::OnFixedScreenChanged(bool isOn) {
    Feedback::Sound("click_success");
    ShowMode(false);
    if (isOn) ApplyScreenMode(false);
}

void SenceSettingController::ApplyScreenMode(bool fullScreen) {
    engine::Screen::SetFullScreen(fullScreen);
}

void SenceSettingController::ShowMode(bool fullScreen) {
    // Both switches are written on each call with opposite values, so when both are present they
    // cannot end up both lit or both dark.
    if (fullScreenToggle) fullScreenToggle->SetState(fullScreen);
    if (fixedScreenToggle) fixedScreenToggle->SetState(!fullScreen);
}

}  // namespace game
