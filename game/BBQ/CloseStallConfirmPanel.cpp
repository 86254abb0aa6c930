/*
 * Rewrites the question and the leftover dishes' lines on each Show, before the panel becomes
 * visible, so the stock it lists is that of the moment it opens.
 */
#include "game/BBQ/CloseStallConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Stall/NightSummary.h"

namespace game {

namespace {
constexpr const char* kQuestion = "现在收摊回家？";
}

void CloseStallConfirmPanel::Show() {
    if (questionText) questionText->text = kQuestion;
    if (leftoverText) leftoverText->text = LeftoverLines(LeftoverDishes());
    gameObject()->SetActive(true);
}

void CloseStallConfirmPanel::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
