#include "game/Market/Goods/GoodsUI.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/ViewHelpers.h"
#include "game/Market/Cart/CartManager2.h"

namespace game {

void GoodsUI::Awake() {
    tagButton->onClick.AddListener([this] { OnClickPriceTag(); });
}

void GoodsUI::Start() {
    goodsItem = GoodsItemManager::Instance->GetDishItem(goodsId);
    // A good missing from the catalogue (logged by the lookup) shows no blank tag.
    gameObject()->SetActive(goodsItem && goodsItem->isUnLock);
    if (!goodsItem) return;
    RefreshUI();
}

void GoodsUI::RefreshUI() {
    if (!goodsItem) return;
    currentPriceText->text = fmt::format("¥{}/份", goodsItem->currentPrice);
    ShowPicture(goodsIcon, goodsItem->goodsIcon);
    goodsName->text = goodsItem->dishName;
}

void GoodsUI::OpenShoppingList() {
    if (shoppingListPanel)
        shoppingListPanel->SetActive(true);
    else
        engine::Debug::Log("购物清单面板不存在，用日志代替");
}

void GoodsUI::OnClickPriceTag() {
    Feedback::Sound("click_success");
    OpenShoppingList();
    if (!goodsItem) return;
    CartManager2& cart = *CartManager2::Instance;
    cart.AddItem(goodsItem, cart.UnitsPerClick(goodsItem->goodsId));
}

}  // namespace game
