#pragma once

#include <string>
#include <vector>

#include "game/Market/Cart/CartManager2.h"

namespace game {

// The answer to a checkout, said before the cart empties: what is paid for and how much
// ("已付款 ￥85：鸡翅 5个、木炭 10块"), the first few lines by name and the rest counted; an empty
// cart says so.
std::string CheckoutReceipt(const std::vector<CartItemPtr>& lines, int total);

}  // namespace game
