/*
 * Turns the saved game's dish lots into plain row values, then builds a row object from each. The
 * query is static and touches no widgets, so the rows can be had without a panel.
 */
#include "game/BBQ/Stall/StockPanelUI.h"

#include "game/BBQ/Stall/StockItemUI.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"
#include "game/Food/asset/FoodManager.h"

namespace game {

std::vector<StockItemData> StockPanelUI::CurrentStockRows() {
    std::vector<StockItemData> rows;
    UserDataManager* store = RequireService<UserDataManager>();
    const FoodManager* foods = RequireService<FoodManager>();
    if (!store || !foods) return rows;
    for (const auto& lot : store->GetAllFoodItemCounts()) {
        if (!lot || lot->count < 1) continue;
        FoodItemPtr food = foods->GetFoodItem(lot->foodType);
        // Without its food a lot has no name or picture to show, so it is passed over; the lot
        // itself stays untouched.
        if (!food) continue;
        rows.push_back({food->foodName, lot->count, food->foodIcon, lot->sellPrice});
    }
    return rows;
}

void StockPanelUI::Refresh() {
    DestroyAll(itemList);
    for (const StockItemData& data : CurrentStockRows())
        CreateItem(data);
}

void StockPanelUI::CreateItem(const StockItemData& data) {
    if (!stockItemPrefab || !contentRoot) return;
    engine::GameObject* row = stockItemPrefab(contentRoot);
    if (!row) return;
    if (auto* item = row->GetComponent<StockItemUI>()) item->Refresh(data);
    // Listed even without a StockItemUI, so that the next Refresh removes it.
    itemList.push_back(row);
}

}  // namespace game
