/*
 * Draws one cart line and turns its buttons into calls on CartManager2. SetData must run before
 * the row shows anything; a click then passes only the good's id, and the cart changes the line it
 * finds under that id. The row reads count and price from the shared CartItemData and does not
 * write them.
 */
#include "game/Market/Cart/CartItemUI.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"
#include "game/Market/Goods/GoodsUnits.h"
#include "game/Market/MarketCatalogue.h"

namespace game {

void CartItemUI::Awake() {
    minusButton->onClick.AddListener([this] { OnMinus(); });
    plusButton->onClick.AddListener([this] { OnPlus(); });
    deleteButton->onClick.AddListener([this] { OnDelete(); });
}

void CartItemUI::SetData(CartItemPtr cartData) {
    data = std::move(cartData);
    RefreshUI();
}

void CartItemUI::RefreshUI() {
    // A row without a line or a good keeps whatever its texts last held.
    if (!data || !data->goodsItem) return;
    ShowPicture(icon, data->goodsItem->goodsIcon);
    const GoodsItem& goods = *data->goodsItem;
    nameText->text = goods.dishName + " " + units::GoodsUnits(goods, data->count);
    countText->text = std::to_string(data->count);
    priceText->text = fmt::format("￥{}", data->TotalPrice());
    if (yieldText) {
        // Ten units at 10 servings each give "→ 100串"; coal yields "" and leaves the text blank.
        const std::string yield = units::Yield(
            goods, data->count, LoadedCatalogue<MarketCatalogue>::Get().seasonUsesPerPack);
        yieldText->text = yield.empty() ? "" : "→ " + yield;
    }
}

GoodsId CartItemUI::goodsId() const {
    // None stands for a row without a good; the catalogue has no good under that id, so the cart
    // finds no line and the click changes nothing.
    return data && data->goodsItem ? data->goodsItem->goodsId : GoodsId::None;
}

void CartItemUI::OnMinus() {
    Feedback::Sound("click_success");
    if (CartManager2* cart = RequireService<CartManager2>()) cart->Decrease(goodsId());
}

void CartItemUI::OnPlus() {
    Feedback::Sound("click_success");
    if (CartManager2* cart = RequireService<CartManager2>()) cart->Increase(goodsId());
}

void CartItemUI::OnDelete() {
    Feedback::Sound("click_success");
    if (CartManager2* cart = RequireService<CartManager2>()) cart->Remove(goodsId());
}

}  // namespace game
