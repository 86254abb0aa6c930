/*
 * Builds a canvas with a backdrop and one round gear button whose click calls OpenSettingPanel,
 * and registers that builder under a scene name.
 */
#include "scenes/dev/SettingsTestScene.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "scenes/shared/SettingPanelTemplate.h"

namespace scenes {

namespace {

void BuildSettingsTestScene() {
    engine::GameObject* canvas = engine::CreateCanvas("SettingsCanvas", nullptr);
    engine::RectTransform* background = engine::CreateUIRect("background", canvas);
    background->StretchToParent();
    background->gameObject()->AddComponent<engine::Image>()->SetSprite("stall/background");

    engine::RectTransform* opener = engine::CreateUIRect("settingButton", canvas);
    opener->Place({1.0f, 1.0f}, {-90, -90}, {120, 120});
    opener->gameObject()->AddComponent<engine::Image>()->SetSprite("stall/button_round");
    engine::RectTransform* gear = engine::CreateUIRect("icon", opener->gameObject());
    gear->Place({0.5f, 0.5f}, {0, 4}, {76, 76});
    auto* gearImage = gear->gameObject()->AddComponent<engine::Image>();
    gearImage->SetSprite("stall/icon_settings");
    // The gear lies over the round button image, so it is kept out of hit testing and the press
    // lands on the button itself.
    gearImage->raycastTarget = false;

    // The pointer is on the heap because the click handler outlives this function. Each click
    // passes the same slot, null at first, to OpenSettingPanel.
    auto panel = std::make_shared<engine::GameObject*>(nullptr);
    opener->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
        [panel, canvas] { OpenSettingPanel(*panel, canvas); });
}

}  // namespace

void RegisterSettingsTestScene() {
    engine::SceneManager::Register("SettingsTest", BuildSettingsTestScene);
}

}  // namespace scenes
