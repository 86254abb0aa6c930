/*
 * Runs one price tag from lookup to purchase. Start finds the good and decides whether the tag is
 * visible, RefreshUI fills in the texts, and a click adds units to the cart. The tag holds the
 * manager's own GoodsItem and passes the same pointer to the cart, so both read one price.
 */
#include "game/Market/Goods/GoodsUI.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/Goods/GoodsUnits.h"
#include "game/Market/MarketCatalogue.h"

namespace game {

void GoodsUI::Awake() {
    tagButton->onClick.AddListener([this] { OnClickPriceTag(); });
}

// The lookup waits for Start because GoodsItemManager fills its list in Awake.
void GoodsUI::Start() {
    GoodsItemManager* market = RequireService<GoodsItemManager>();
    if (!market) return;
    // The lookup also draws any price not yet set, so currentPrice is ready for RefreshUI.
    goodsItem = market->GetDishItem(goodsId);
    // A good missing from the catalogue (logged by the lookup) shows no blank tag.
    gameObject()->SetActive(goodsItem && goodsItem->isUnLock);
    if (!goodsItem) return;
    RefreshUI();
}

void GoodsUI::RefreshUI() {
    const CartManager2* cart = RequireService<CartManager2>();
    if (!goodsItem || !cart) return;
    currentPriceText->text = units::PerUnitPrice(*goodsItem);
    ShowPicture(goodsIcon, goodsItem->goodsIcon);
    goodsName->text = goodsItem->dishName;
    const int perClick = cart->UnitsPerClick(goodsItem->goodsId);
    if (unitsText)
        unitsText->text = units::UnitsAndYield(
            *goodsItem, perClick, LoadedCatalogue<MarketCatalogue>::Get().seasonUsesPerPack);
    if (forecastText) {
        // Coal and seasoning skip the call, as does a tag with no forecast function set; the empty
        // result then hides the text.
        const std::string forecast =
            goodsItem->isFoodItem && tonightsForecast ? tonightsForecast(*goodsItem) : "";
        forecastText->text = forecast;
        forecastText->gameObject()->SetActive(!forecast.empty());
    }
}

void GoodsUI::OpenShoppingList() {
    if (shoppingListPanel)
        shoppingListPanel->SetActive(true);
    else
        engine::Debug::Log("购物清单面板不存在，用日志代替");
}

void GoodsUI::OnClickPriceTag() {
    Feedback::Sound("click_success");
    // The panel opens even when the good or the cart is missing and nothing can be added.
    OpenShoppingList();
    CartManager2* cart = RequireService<CartManager2>();
    if (!goodsItem || !cart) return;
    cart->AddItem(goodsItem, cart->UnitsPerClick(goodsItem->goodsId));
}

}  // namespace game
