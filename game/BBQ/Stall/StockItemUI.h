#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Stall/StockItemData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One prepared dish lot in the stock panel.
class StockItemUI : public engine::Behaviour {
  public:
    engine::Image* foodItemIcon = nullptr;
    engine::Text* foodItemName = nullptr;
    engine::Text* foodItemCount = nullptr;  // "12 串"
    engine::Text* sellPrice = nullptr;      // "¥ 8"

    void Refresh(const StockItemData& data);
};

}  // namespace game
