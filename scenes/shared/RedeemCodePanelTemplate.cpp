#include "scenes/shared/RedeemCodePanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/BackKey.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Common/RedeemCode/RedeemCodePanel.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

namespace {
// Codes are short; a long paste is cut here rather than drawn as one enormous line.
constexpr int kCodeCharacterLimit = 64;
}  // namespace

engine::GameObject* BuildRedeemCodePanel(engine::GameObject* parent) {
    namespace ui = parts;
    engine::BuildScope scope;
    engine::GameObject* card = nullptr;
    engine::GameObject* root = ui::Modal("RedeemCodePanel", parent, 860, 480, "礼包兑换", &card);
    root->AddComponent<game::RedeemCodeManager>();
    auto* panel = root->AddComponent<game::RedeemCodePanel>();
    panel->codeInput = ui::TextField("codeInput", card, "请输入兑换码", {0, 20}, {640, 96});
    panel->codeInput->characterLimit = kCodeCharacterLimit;
    panel->confirmButton = ui::TextButton("confirmButton", card, "兑换", "settings/button_red",
                                          {-150, -140}, {240, 96});
    panel->cancelButton = ui::TextButton("cancelButton", card, "取消", "settings/button_amber",
                                         {150, -140}, {240, 96});
    // 取消 is the panel's way out, the back button's too.
    game::BackKeyClosable::Mark(root, panel->cancelButton);
    return root;
}

}  // namespace scenes
