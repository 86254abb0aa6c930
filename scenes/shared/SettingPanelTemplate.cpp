/*
 * Builds the settings panel: volume rows, screen-mode switches, a row of buttons and a footer with
 * version and save time. BuildSettingPanel puts AudioManager and SettingPanelUI on the backdrop
 * object and the screen-mode controller on the card, then fills their references with what the row
 * helpers return. The redeem and support panels are passed on as builder functions, so neither is
 * made together with this one. OpenSettingPanel is the entry for screens that keep one panel and
 * show it again.
 */
#include "scenes/shared/SettingPanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Common/Catalogues.h"
#include "game/Common/Setting/AudioManager.h"
#include "game/Common/Setting/ModeToggleItem.h"
#include "game/Common/Setting/SenceSettingController.h"
#include "game/Common/Setting/SettingPanelUI.h"
#include "scenes/shared/RedeemCodePanelTemplate.h"
#include "scenes/shared/SettingsWidgets.h"
#include "scenes/shared/SupportPanelTemplate.h"

namespace scenes {

namespace {

using engine::TextAnchor;
using engine::Vector2;
namespace ui = settings_ui;

constexpr Vector2 kCardSize{1100, 760};
// Shared left edge of the row captions, counted from the card's middle, so the volume rows and the
// screen row line up.
constexpr float kLabelX = -400;
constexpr int kRowFont = 36;

// A volume row: caption, slider, percentage.
engine::Slider* VolumeRow(engine::GameObject* card, const char* caption, const char* sliderName,
                          const char* percentName, float y, engine::Text*& percent) {
    // Returns the slider and hands the percentage label back through `percent`, as the panel needs
    // both. The caption's object name is derived from the slider's, "bgmSlider" giving
    // "bgmSliderCaption". The percentage stays blank until the panel writes it.
    ui::Label(std::string(sliderName) + "Caption", card, caption, kRowFont, TextAnchor::MiddleLeft,
              {kLabelX, y}, {160, 60});
    engine::Slider* slider = ui::VolumeSlider(sliderName, card, {30, y}, {560, 28});
    percent =
        ui::Label(percentName, card, "", kRowFont, TextAnchor::MiddleRight, {400, y}, {130, 60});
    return slider;
}

// One screen-mode switch: a pill that lights up when on, an icon and a caption.
game::ModeToggleItem* ModeSwitch(engine::GameObject* card, const char* name, const char* caption,
                                 const char* iconArt, float x, float y) {
    engine::RectTransform* rect = engine::CreateUIRect(name, card);
    rect->Place({0.5f, 0.5f}, {x, y}, {230, 96});
    engine::GameObject* object = rect->gameObject();
    auto* background = object->AddComponent<engine::Image>();
    // Locked switches keep their own look instead of the faded one of a disabled control.
    object->AddComponent<engine::Toggle>()->colors.disabledColor = engine::Color::white();

    engine::RectTransform* iconRect = engine::CreateUIRect("icon", object);
    iconRect->Place({0.0f, 0.5f}, {58, 0}, {48, 48});
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    // The icon takes no pointer, so a press on it goes to the pill that carries the toggle.
    icon->raycastTarget = false;

    auto* item = object->AddComponent<game::ModeToggleItem>();
    item->background = background;
    item->bgIcon = icon;
    item->label =
        ui::Label("label", object, caption, 32, TextAnchor::MiddleCenter, {28, 2}, {140, 60});
    auto& assets = engine::AssetRegistry::Instance();
    item->offBackground = assets.Picture("settings/toggle_off");
    item->onBackground = assets.Picture("settings/toggle_on");
    // Both states share one icon; only the pill's art and the caption's colour tell on from off.
    item->offIcon = item->onIcon = assets.Picture(iconArt);
    // The lit pill is bright amber: its caption stays dark to be read.
    item->onLabelColor = ui::kInk;
    return item;
}

}  // namespace

// AudioManager is added before SettingPanelUI; keep that order. The panel is returned active, and
// its references are filled in after the component has been added.
engine::GameObject* BuildSettingPanel(engine::GameObject* parent) {
    engine::BuildScope scope;
    engine::GameObject* root = ui::Backdrop("SettingPanelUI", parent)->gameObject();
    root->AddComponent<game::AudioManager>();
    engine::GameObject* card = ui::Card(root, "settings/panel_large", kCardSize)->gameObject();
    auto* panel = root->AddComponent<game::SettingPanelUI>();

    ui::Label("title", card, "设置", 52, TextAnchor::MiddleCenter, {0, 312}, {400, 80})->fontStyle =
        engine::FontStyle::Bold;
    panel->closeButton = ui::CloseButton(card);
    game::BackKeyClosable::Mark(root, panel->closeButton);

    // The last argument is the panel's own field, bound by reference, so this one call sets the
    // slider and its percentage label.
    panel->bgmSlider =
        VolumeRow(card, "音乐", "bgmSlider", "bgmPercentText", 200, panel->bgmPercentText);
    panel->sfxSlider =
        VolumeRow(card, "音效", "sfxSlider", "sfxPercentText", 100, panel->sfxPercentText);

    ui::Label("screenModeCaption", card, "屏幕", kRowFont, TextAnchor::MiddleLeft, {kLabelX, 0},
              {160, 60});
    auto* screenMode = card->AddComponent<game::SenceSettingController>();
    screenMode->fullScreenToggle =
        ModeSwitch(card, "fullScreenToggle", "全屏", "settings/mode_fullscreen", -115, 0);
    screenMode->fixedScreenToggle =
        ModeSwitch(card, "fixedScreenToggle", "窗口", "settings/mode_window", 135, 0);
    // The game runs full screen only: the window switch looks as dead as it is.
    auto* locked = screenMode->fixedScreenToggle->gameObject()->AddComponent<engine::CanvasGroup>();
    // The toggle's disabled tint is white, so this alpha alone dims the switch, with background,
    // icon and caption fading together; `interactable` is what stops the presses.
    locked->alpha = 0.4f;
    locked->interactable = false;

    // Four buttons in steps of 248 leave 20 between neighbours; the row is centred, from -372 to
    // 372. A longer caption has to fit 228 or the whole row must be spaced anew.
    const Vector2 buttonSize{228, 96};
    panel->privacyButton = ui::TextButton("privacyButton", card, "隐私政策",
                                          "settings/button_amber", {-372, -136}, buttonSize);
    panel->giftButton = ui::TextButton("giftButton", card, "礼包兑换", "settings/button_amber",
                                       {-124, -136}, buttonSize);
    panel->serviceButton = ui::TextButton("serviceButton", card, "联系客服",
                                          "settings/button_amber", {124, -136}, buttonSize);
    panel->logoutButton = ui::TextButton("logoutButton", card, "退出登录", "settings/button_red",
                                         {372, -136}, buttonSize);

    ui::Label("versionCaption", card, "版本", 28, TextAnchor::MiddleLeft, {-400, -268}, {160, 48});
    panel->versionText =
        ui::Label("versionText", card, "", 28, TextAnchor::MiddleLeft, {-224, -268}, {260, 48});
    // Blank like the version text until the panel fills it. Right aligned, so a longer time grows
    // towards the version on the left.
    panel->saveTimeText =
        ui::Label("saveTimeText", card, "", 28, TextAnchor::MiddleRight, {216, -268}, {560, 48});

    panel->settingConfig = game::GameCatalogues().settings;
    // These are functions, not finished objects: a dialog comes into being when the panel calls
    // one with a parent.
    panel->redeemCodePrefab = BuildRedeemCodePanel;
    panel->contactPrefab = BuildSupportPanel;
    return root;
}

// `panel` is the caller's own variable and is written on the first call, so later calls find the
// same object and keep its state. It must be null or point to a live panel: a caller whose panel
// has been destroyed has to reset it first. `parent` counts only when the panel is built; a later
// call with another parent doesn't move it.
engine::GameObject* OpenSettingPanel(engine::GameObject*& panel, engine::GameObject* parent) {
    if (!panel) {
        panel = BuildSettingPanel(parent);
    } else {
        panel->SetActive(true);
    }
    return panel;
}

}  // namespace scenes
