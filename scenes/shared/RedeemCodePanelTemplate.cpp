/*
 * Builds the dialog for entering a gift code: a backdrop with a small card that holds the field
 * and its buttons. The backdrop object carries both the RedeemCodeManager and the RedeemCodePanel,
 * the manager being added first. The controls are only created and stored in the panel here;
 * acting on a press is left to that component.
 */
#include "scenes/shared/RedeemCodePanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/BackKey.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Common/RedeemCode/RedeemCodePanel.h"
#include "scenes/shared/SettingsWidgets.h"

namespace scenes {

namespace {
// Codes are short; a long paste is cut here rather than drawn as one enormous line.
constexpr int kCodeCharacterLimit = 64;
}  // namespace

engine::GameObject* BuildRedeemCodePanel(engine::GameObject* parent) {
    namespace ui = settings_ui;
    engine::BuildScope scope;
    engine::GameObject* root = ui::Backdrop("RedeemCodePanel", parent)->gameObject();
    root->AddComponent<game::RedeemCodeManager>();
    engine::GameObject* card = ui::Card(root, "settings/panel_small", {860, 480})->gameObject();
    auto* panel = root->AddComponent<game::RedeemCodePanel>();

    ui::Label("title", card, "礼包兑换", 48, engine::TextAnchor::MiddleCenter, {0, 168}, {400, 72})
        ->fontStyle = engine::FontStyle::Bold;
    panel->closeButton = ui::CloseButton(card);
    // Pairs the dialog with its close button for the back key, so the button has to exist by now.
    game::BackKeyClosable::Mark(root, panel->closeButton);
    panel->codeInput = ui::TextField("codeInput", card, "请输入兑换码", {0, 36}, {640, 96});
    panel->codeInput->characterLimit = kCodeCharacterLimit;
    // The two buttons stand 300 apart at a width of 240, which leaves 60 between them.
    panel->confirmButton = ui::TextButton("confirmButton", card, "兑换", "settings/button_red",
                                          {-150, -128}, {240, 96});
    panel->cancelButton = ui::TextButton("cancelButton", card, "取消", "settings/button_amber",
                                         {150, -128}, {240, 96});
    return root;
}

}  // namespace scenes
