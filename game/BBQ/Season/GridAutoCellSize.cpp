/*
 * Derives a grid's cell size from its width in Awake, leaving it unchanged without a grid or with
 * fewer than one column.
 */
#include "game/BBQ/Season/GridAutoCellSize.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void GridAutoCellSize::Awake() {
    const auto* rect = grid ? grid->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || column < 1) return;
    // Eight columns have seven gaps: width 870, no padding and spacing 10 give (870 - 70) / 8 =
    // 100, so cells of 100 by 170.
    const float cell = (rect->rect().width - grid->padding.left - grid->padding.right -
                        grid->spacing.x * static_cast<float>(column - 1)) /
                       static_cast<float>(column);
    grid->cellSize = {cell, cell * kHeightPerWidth};
}

}  // namespace game
