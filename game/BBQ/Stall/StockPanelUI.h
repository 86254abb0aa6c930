#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Stall/StockItemData.h"
#include "game/Common/ScreenTemplate.h"

namespace game {

// The prepared dishes in stock, one row per lot with servings left. Read-only; rebuilt each
// time the panel is shown.
class StockPanelUI : public engine::Behaviour {
  public:
    engine::GameObject* contentRoot = nullptr;
    // One row, carrying a StockItemUI.
    ScreenTemplate stockItemPrefab;
    std::vector<engine::GameObject*> itemList;

    void Refresh();
    void CreateItem(const StockItemData& data);
    // The rows the stock would give now: lots with servings whose food is known, in ledger
    // order (two batches of one food are two rows).
    static std::vector<StockItemData> CurrentStockRows();

  protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace game
