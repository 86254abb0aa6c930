/*
 * Assembles the settings dialog and connects its controls to the components that run it.
 * BuildSettingPanel lays out the card from top to bottom: volume rows, screen-mode switches, two
 * rows of buttons and a line of small print. SettingPanelUI, AudioManager and SaveTransferUI sit
 * on the modal root, while the screen-mode controller sits on the card. The further panels are
 * handed over as builder functions and are not created here. OpenSettingPanel is the entry point
 * for screens that keep one panel and show it again.
 */
#include "scenes/shared/SettingPanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Common/Setting/AudioManager.h"
#include "game/Common/Setting/ModeToggleItem.h"
#include "game/Common/Setting/SenceSettingController.h"
#include "game/Common/Setting/SettingPanelUI.h"
#include "game/Root/Catalogues.h"
#include "game/StartGame/SaveTransfer/SaveTransferUI.h"
#include "scenes/shared/RedeemCodePanelTemplate.h"
#include "scenes/shared/SaveImportPanelTemplate.h"
#include "scenes/shared/SupportPanelTemplate.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

namespace {

using engine::TextAnchor;
using engine::Vector2;
namespace ui = parts;

constexpr Vector2 kCardSize{1100, 900};
// Centre of the left-hand captions, measured from the card's centre. A caption 160 wide spans -480
// to -320, which leaves 70 to the edge of a card 1100 wide.
constexpr float kLabelX = -400;

// A volume row: caption, slider, percentage.
engine::Slider* VolumeRow(engine::GameObject* card, const char* caption, const char* sliderName,
                          const char* percentName, float y, engine::Text*& percent) {
    // The three parts share y and are spaced by hand: caption -480 to -320, slider -250 to 310,
    // percentage 335 to 465. Widening one means moving its neighbours.
    ui::LineAtCentre(std::string(sliderName) + "Caption", card, caption, ui::kBodySize,
                     TextAnchor::MiddleLeft, {kLabelX, y}, {160, 60});
    engine::Slider* slider = ui::VolumeSlider(sliderName, card, {30, y}, {560, 28});
    // The percentage goes back through the reference parameter because the return value is already
    // taken by the slider.
    percent = ui::LineAtCentre(percentName, card, "", ui::kBodySize, TextAnchor::MiddleRight,
                               {400, y}, {130, 60});
    return slider;
}

// One screen-mode switch: a pill that lights up when on, an icon and a caption.
game::ModeToggleItem* ModeSwitch(engine::GameObject* card, const char* name, const char* caption,
                                 const char* iconArt, float x, float y) {
    engine::RectTransform* rect = engine::CreateUIRect(name, card);
    rect->Place({0.5f, 0.5f}, {x, y}, {230, 96});
    engine::GameObject* object = rect->gameObject();
    auto* background = object->AddComponent<engine::Image>();
    auto* toggle = object->AddComponent<engine::Toggle>();

    engine::RectTransform* iconRect = engine::CreateUIRect("icon", object);
    iconRect->Place({0.0f, 0.5f}, {58, 0}, {48, 48});
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    // The icon lies on top of the pill, so it must let presses through to the object that carries
    // the Toggle.
    icon->raycastTarget = false;

    auto* item = object->AddComponent<game::ModeToggleItem>();
    item->toggle = toggle;
    item->background = background;
    item->bgIcon = icon;
    item->label = ui::LineAtCentre("label", object, caption, ui::kSmallSize,
                                   TextAnchor::MiddleCenter, {28, 2}, {140, 60});
    auto& assets = engine::AssetRegistry::Instance();
    // The background image gets no sprite in this function; both looks are given to the item,
    // which holds the image as well.
    item->offBackground = assets.Picture("settings/toggle_off");
    item->onBackground = assets.Picture("settings/toggle_on");
    // One picture serves both states, so the switch shows its state through the pill and the
    // caption colour, not through the icon.
    item->offIcon = item->onIcon = assets.Picture(iconArt);
    // The lit pill is bright amber: its caption stays dark to be read.
    item->onLabelColor = ui::palette::kInk;
    return item;
}

// The row of the panel's buttons, centred: a button the panel hides leaves no gap.
engine::GameObject* ButtonRow(engine::GameObject* card, float y) {
    engine::RectTransform* row = engine::CreateUIRect("buttonRow", card);
    // The row is 1020 wide. Four buttons of 228 with three gaps of 20 need 972, so a fifth of that
    // width would not fit.
    row->Place({0.5f, 0.5f}, {0, y}, {kCardSize.x - 80, 96});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleCenter;
    return row->gameObject();
}

}  // namespace

engine::GameObject* BuildSettingPanel(engine::GameObject* parent) {
    engine::BuildScope scope;
    engine::GameObject* card = nullptr;
    engine::GameObject* root =
        ui::Modal("SettingPanelUI", parent, kCardSize.x, kCardSize.y, "设置", &card);
    // Components that concern the whole dialog go on the root, which is also the object that
    // callers show again.
    root->AddComponent<game::AudioManager>();
    auto* panel = root->AddComponent<game::SettingPanelUI>();

    panel->bgmSlider =
        VolumeRow(card, "音乐", "bgmSlider", "bgmPercentText", 296, panel->bgmPercentText);
    panel->sfxSlider =
        VolumeRow(card, "音效", "sfxSlider", "sfxPercentText", 206, panel->sfxPercentText);

    ui::LineAtCentre("screenModeCaption", card, "屏幕", ui::kBodySize, TextAnchor::MiddleLeft,
                     {kLabelX, 110}, {160, 60});
    // The controller is added to the card, so a lookup for it on the root object alone will not
    // find it.
    auto* screenMode = card->AddComponent<game::SenceSettingController>();
    // The pills are 230 wide and centred at -115 and 135, so they span -230 to 0 and 20 to 250,
    // with 20 between them.
    screenMode->fullScreenToggle =
        ModeSwitch(card, "fullScreenToggle", "全屏", "settings/mode_fullscreen", -115, 110);
    screenMode->fixedScreenToggle =
        ModeSwitch(card, "fixedScreenToggle", "窗口", "settings/mode_window", 135, 110);

    engine::GameObject* buttons = ButtonRow(card, -10);
    const Vector2 buttonSize{228, 96};
    // Position {0, 0} is only a placeholder for the buttons in a row: the row's layout group
    // arranges them in the order they are created.
    panel->privacyButton = ui::TextButton("privacyButton", buttons, "隐私政策",
                                          "settings/button_amber", {0, 0}, buttonSize);
    panel->giftButton = ui::TextButton("giftButton", buttons, "礼包兑换", "settings/button_amber",
                                       {0, 0}, buttonSize);
    panel->serviceButton = ui::TextButton("serviceButton", buttons, "联系客服",
                                          "settings/button_amber", {0, 0}, buttonSize);
    panel->logoutButton = ui::TextButton("logoutButton", buttons, "退出登录", "settings/button_red",
                                         {0, 0}, buttonSize);

    engine::GameObject* transferRow = ButtonRow(card, -126);
    // ButtonRow gives every row the same name. Renaming the second keeps the two siblings
    // distinguishable. At y = -126 it lies 116 below the first, which leaves 20 between rows 96
    // high.
    transferRow->SetName("transferRow");
    auto* transfer = root->AddComponent<game::SaveTransferUI>();
    // SaveTransferUI needs the settings component as well as its own buttons, so this has to come
    // after panel exists.
    transfer->settingPanel = panel;
    transfer->exportButton = ui::TextButton("exportButton", transferRow, "导出存档",
                                            "settings/button_amber", {0, 0}, buttonSize);
    transfer->importButton = ui::TextButton("importButton", transferRow, "导入存档",
                                            "settings/button_amber", {0, 0}, buttonSize);
    // The function itself is stored, not its result, so building the settings creates no import
    // panel.
    transfer->importPrefab = BuildSaveImportPanel;

    ui::LineAtCentre("versionCaption", card, "版本", ui::kSmallSize, TextAnchor::MiddleLeft,
                     {kLabelX, -236}, {160, 48});
    panel->versionText = ui::LineAtCentre("versionText", card, "", ui::kSmallSize,
                                          TextAnchor::MiddleLeft, {-224, -236}, {260, 48});
    // Right-aligned and 560 wide, from -64 to 496; the version's box ends at -94, so the two do
    // not meet.
    panel->saveTimeText = ui::LineAtCentre("saveTimeText", card, "", ui::kSmallSize,
                                           TextAnchor::MiddleRight, {216, -236}, {560, 48});

    panel->closeButton = ui::CloseButton(card);
    game::BackKeyClosable::Mark(root, panel->closeButton);
    panel->settingConfig = game::GameCatalogues().settings;
    panel->redeemCodePrefab = BuildRedeemCodePanel;
    panel->contactPrefab = BuildSupportPanel;
    return root;
}

engine::GameObject* OpenSettingPanel(engine::GameObject*& panel, engine::GameObject* parent) {
    // panel is a reference to the caller's own pointer, which is the only record that the dialog
    // exists. The caller must reset it to null if the object is destroyed, or the next call would
    // use a dangling pointer.
    if (!panel) {
        // A new panel is already active, so only the other branch needs SetActive. That branch
        // ignores parent: the panel stays where it was first built.
        panel = BuildSettingPanel(parent);
    } else {
        panel->SetActive(true);
    }
    return panel;
}

}  // namespace scenes
