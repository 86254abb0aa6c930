/*
 * Places the parts of a side's bar by turning fractions of its length into horizontal anchors, so
 * the drawing fits any bar width.
 */
#include "game/BBQ/Grill/SideGauge.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Grill/SideReadout.h"

namespace game {

namespace {

// Spans the bar's height from `from` to `to` along it.
void Span(engine::RectTransform* rect, float from, float to) {
    if (!rect) return;
    // The vertical insets are read first and put back after the anchors change; the horizontal
    // ones become 0, so each band ends exactly on its fractions.
    const float bottom = rect->offsetMin().y, top = rect->offsetMax().y;
    rect->anchorMin = {from, 0.0f};
    rect->anchorMax = {to, 1.0f};
    rect->SetOffsetMin({0.0f, bottom});
    rect->SetOffsetMax({0.0f, top});
}

}  // namespace

void SideGauge::Show(const FoodItem& food, float score) {
    const side_readout::Bar bar = side_readout::BarOf(food, score);
    Span(doneBand, bar.doneFrom, bar.burntFrom);
    Span(nearBurntBand, bar.nearBurnt, bar.burntFrom);
    Span(burntZone, bar.burntFrom, 1.0f);
    if (needle) needle->anchorMin.x = needle->anchorMax.x = bar.marker;
    if (wordText) wordText->text = side_readout::WordOf(side_readout::StandingOf(food, score));
}

}  // namespace game
