#pragma once

#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

// One line of the cart: a good of the catalogue and how many units of it.
struct CartItemData {
    GoodsItemPtr goodsItem;
    int count = 1;

    // The line's price at today's price of the good; 0 without a good. Stops at the int range.
    int TotalPrice() const;
};

}  // namespace game
