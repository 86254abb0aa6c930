/*
 * Shows and hides the panel with the coal stock. The figure is read once at each opening and does
 * not follow changes while the panel is up.
 */
#include "game/BBQ/Stall/StallInfoUI.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/Common/RequireService.h"

namespace game {

void StallInfoUI::Awake() {
    gameObject()->SetActive(false);
    if (closeButton) closeButton->onClick.AddListener([this] { ClosePanel(); });
}

void StallInfoUI::OpenPanel() {
    const CoalManager* coalService = RequireService<CoalManager>();
    // A missing coal service reads as 0, and the panel still opens.
    const int coal = coalService ? coalService->GetTotalCoalNum() : 0;
    if (coalCount) coalCount->text = "碳: " + std::to_string(coal);
    gameObject()->SetActive(true);
}

void StallInfoUI::ClosePanel() {
    gameObject()->SetActive(false);
}

}  // namespace game
