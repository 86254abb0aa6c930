/*
 * Connects the gift-code panel's buttons to handlers and shows the manager's answer as a toast.
 * Confirming hands over the field's raw text, since trimming and checking belong to the manager.
 * Cancel and close leave that text alone and only deactivate the object.
 */
#include "game/Common/RedeemCode/RedeemCodePanel.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/Common/Feedback.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Common/RequireService.h"

namespace game {

void RedeemCodePanel::Awake() {
    if (confirmButton) confirmButton->onClick.AddListener([this] { OnClickConfirm(); });
    if (cancelButton) cancelButton->onClick.AddListener([this] { OnClickCancel(); });
    if (closeButton) closeButton->onClick.AddListener([this] { OnClickClose(); });
}

void RedeemCodePanel::OnClickConfirm() {
    Feedback::Sound("click_success");
    RedeemCodeManager* codes = RequireService<RedeemCodeManager>();
    if (!codes) return;
    if (!codeInput) {
        engine::Debug::LogError("兑换码面板缺少输入框");
        return;
    }
    std::string message;
    // Both outcomes answer through message, so the toast comes before the early return that keeps
    // a refused code in the field for correction.
    const bool redeemed = codes->Redeem(codeInput->text(), message);
    Feedback::Toast(message, 0);
    if (!redeemed) return;
    codeInput->SetText("");
    Hide();
}

void RedeemCodePanel::OnClickCancel() {
    Feedback::Sound("click_success");
    Hide();
}

void RedeemCodePanel::OnClickClose() {
    Feedback::Sound("click_success");
    Hide();
}

void RedeemCodePanel::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
