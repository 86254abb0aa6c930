/*
 * Fetches fresh help text whenever the panel is enabled.
 */
#include "game/Home/StaminaHelpPanel.h"

#include "engine/ui/Text.h"
#include "game/Home/StaminaHelp.h"

namespace game {

void StaminaHelpPanel::OnEnable() {
    helpText->text = StaminaHelpText();
}

}  // namespace game
