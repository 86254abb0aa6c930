#include "game/Market/Cart/CheckoutReceipt.h"

#include <fmt/format.h>

#include "game/Market/Goods/GoodsUnits.h"

namespace game {

namespace {
// More lines than this are counted rather than named, so the toast stays one line.
constexpr std::size_t kNamedLines = 3;
}  // namespace

std::string CheckoutReceipt(const std::vector<CartItemPtr>& lines, int total) {
    std::string named;
    std::size_t goods = 0;
    for (const CartItemPtr& line : lines) {
        if (!line || !line->goodsItem) continue;
        if (++goods > kNamedLines) continue;
        if (!named.empty()) named += "、";
        named += line->goodsItem->dishName + " " + units::GoodsUnits(*line->goodsItem, line->count);
    }
    if (goods == 0) return "购物车是空的";
    if (goods > kNamedLines) named += fmt::format(" 等{}样", goods);
    return fmt::format("已付款 ￥{}：{}", total, named);
}

}  // namespace game
