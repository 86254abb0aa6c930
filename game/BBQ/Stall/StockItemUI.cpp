/*
 * Writes one stock lot into the row's widgets; the three texts are optional, so a prefab lacking
 * one still shows the rest.
 */
#include "game/BBQ/Stall/StockItemUI.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void StockItemUI::Refresh(const StockItemData& data) {
    ShowPicture(foodItemIcon, data.icon);
    if (foodItemName) foodItemName->text = data.foodName;
    if (foodItemCount) foodItemCount->text = fmt::format("{} 串", data.stockCount);
    if (sellPrice) sellPrice->text = fmt::format("¥ {}", data.sellPrice);
}

}  // namespace game
