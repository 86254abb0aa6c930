/*
 * Shows one order's details, taking the grill's order before the one in the order book. Refresh
 * picks the order and chooses between the detailed and the empty look; Update calls it again when
 * the order in the works is no longer the one held here.
 */
#include "game/BBQ/Order/OrderDetailPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Order/OrderText.h"
#include "game/BBQ/Order/RequestItemUI.h"
#include "game/BBQ/Stall/OrderInTheWorks.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void OrderDetailPanel::Refresh() {
    const GrillManager* grill = FindService<GrillManager>();
    OrderManager* orders = RequireService<OrderManager>();
    // Looking does not choose: the plate takes the first open order when none was picked.
    if (grill && grill->currentMakeOrder)
        order = grill->currentMakeOrder;
    else
        order = orders ? orders->PeekCurrentMakeOrder() : nullptr;
    // An order without a customer profile gets the empty look but stays held, so Update can still
    // compare against it.
    if (order && order->customerData)
        ShowDetail();
    else
        ShowEmpty();
}

void OrderDetailPanel::Update() {
    // Compares identity only: a change inside the same order is not redrawn until someone calls
    // Refresh.
    if (OrderInTheWorks() != order.get()) Refresh();
}

void OrderDetailPanel::ShowEmpty() {
    if (emptyRoot) emptyRoot->SetActive(true);
    if (detailRoot) detailRoot->SetActive(false);
}

void OrderDetailPanel::ShowDetail() {
    if (!order || !order->customerData) return;
    if (emptyRoot) emptyRoot->SetActive(false);
    if (detailRoot) detailRoot->SetActive(true);
    if (titleText) titleText->text = order->customerData->customerName + " 订单详情";
    if (timeText) timeText->text = order->orderTime;
    // An order without food passes an empty picture, so the previous order's icon is not left to
    // stand for it.
    ShowPicture(foodIcon, order->foodItem ? order->foodItem->foodIcon : engine::PictureRef{});
    if (foodText) foodText->text = FoodAndCountText(*order);
    if (incomeText) incomeText->text = std::to_string(order->income);
    if (!requestRoot) return;
    // The old rows go first, or the wishes of the previous order would stay above the new ones.
    DestroyChildren(requestRoot);
    if (!requestItemTemplate) return;
    // Every wish, the plain ones too: each needs its shake.
    for (const OrderRequest& request : order->requests) {
        engine::GameObject* row = requestItemTemplate(requestRoot);
        if (auto* item = row ? row->GetComponent<RequestItemUI>() : nullptr) item->SetData(request);
    }
}

}  // namespace game
