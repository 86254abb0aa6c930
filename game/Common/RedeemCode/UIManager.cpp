/*
 * Switches the gift-code panel's object on and off; without a panel, opening logs a warning and
 * closing does nothing.
 */
#include "game/Common/RedeemCode/UIManager.h"

#include "engine/core/Debug.h"

namespace game {

void UIManager::OpenRedeemPanel() {
    if (!redeemCodePanel) {
        engine::Debug::LogWarning("没有兑换码面板");
        return;
    }
    redeemCodePanel->SetActive(true);
}

void UIManager::CloseRedeemPanel() {
    if (redeemCodePanel) redeemCodePanel->SetActive(false);
}

}  // namespace game
