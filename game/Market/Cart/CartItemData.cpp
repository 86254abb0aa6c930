/*
 * Prices a cart line by multiplying in 64 bits, then clamping to int.
 */
#include "game/Market/Cart/CartItemData.h"

#include <cstdint>

#include "game/Common/Player/SaturatingMath.h"

namespace game {

int CartItemData::TotalPrice() const {
    return goodsItem ? ClampToInt(std::int64_t(goodsItem->currentPrice) * count) : 0;
}

}  // namespace game
