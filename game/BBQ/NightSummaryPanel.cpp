/*
 * Formats the evening's figures into the panel's labels and then opens the panel; a label that is
 * not set is skipped, so a layout may leave some out.
 */
#include "game/BBQ/NightSummaryPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Stall/NightSummary.h"

namespace game {

namespace {
void Put(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}
}  // namespace

void NightSummaryPanel::Show(const NightSummary& summary) {
    Put(servedText, fmt::format("{} 单", summary.served));
    Put(perfectText, fmt::format("{} 单", summary.perfect));
    Put(incomeText, fmt::format("¥ {}", summary.income));
    Put(noPayText, fmt::format("{} 单", summary.noPay));
    Put(reviewText, fmt::format("好评 {} · 差评 {} · 好评率 {}%", summary.goodReviews,
                                summary.badReviews, summary.goodRate));
    Put(leftoverText, LeftoverLines(summary.leftovers));
    // Comes last, so the panel opens with tonight's figures already in place.
    gameObject()->SetActive(true);
}

}  // namespace game
