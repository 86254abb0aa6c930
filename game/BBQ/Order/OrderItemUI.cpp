/*
 * Fills one row from an order and keeps it current. SetData writes what stays fixed and binds the
 * click; Update then follows the clock, the time used and the order's state. A click only changes
 * the order book's choice, and the row's frame and tag follow from the services on a later frame.
 */
#include "game/BBQ/Order/OrderItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderDetailPanel.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Order/OrderText.h"
#include "game/BBQ/Stall/OrderInTheWorks.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void OrderItemUI::Awake() {
    // SetData binds the click only if the button has been found by then.
    button = gameObject()->GetComponent<engine::Button>();
}

void OrderItemUI::SetData(OrderDataPtr data, OrderDetailPanel* orderDetailPanel1) {
    // Null data leaves the row showing the order it had.
    if (!data) return;
    currentOrder = std::move(data);
    orderDetailPanel = orderDetailPanel1;
    const OrderData& order = *currentOrder;
    if (tableText) tableText->text = order.customerData ? order.customerData->customerName : "";
    if (endTime) endTime->text = handleEndTime(order);
    if (orderTime_text) orderTime_text->text = order.orderTime;
    ShowPicture(foodIcon, order.foodItem ? order.foodItem->foodIcon : engine::PictureRef{});
    if (foodText) foodText->text = FoodAndCountText(order);
    if (progressBar) progressBar->SetValueWithoutNotify(order.cookProgress);
    if (button) {
        // A row may be filled more than once; without this, one click would run the handler once
        // per fill.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClickItem(); });
    }
}

void OrderItemUI::Update() {
    const auto* clock = FindService<GameTimeManager>();
    if (currentTime && clock) currentTime->text = clock->GetCurrentTime();
    const auto* book = FindService<OrderManager>();
    if (progressBar && book)
        progressBar->SetValueWithoutNotify(book->GetCookTimeProgress(currentOrder));
    ShowState();
}

void OrderItemUI::ShowState() {
    const GrillManager* grill = FindService<GrillManager>();
    const OrderManager* book = FindService<OrderManager>();
    const bool onGrill = grill && currentOrder && grill->currentMakeOrder == currentOrder;
    // Next means picked in the book while the grill holds a different order.
    const bool next = grill && grill->currentMakeOrder && !onGrill && book &&
                      book->currentMakrOrder == currentOrder;
    const bool inTheWorks = currentOrder && OrderInTheWorks() == currentOrder.get();
    if (highlight && highlight->activeSelf() != inTheWorks) highlight->SetActive(inTheWorks);
    // With one order on the grill and another picked, the first reads "在烤" and the second "下一单".
    // The grill's order is tested first because it may also be the one in the works.
    const char* state = onGrill ? "在烤" : next ? "下一单" : inTheWorks ? "当前" : "";
    // An empty word hides the tag. State is compared before it is written, as this runs every
    // frame.
    if (stateTag && stateTag->activeSelf() != (*state != 0)) stateTag->SetActive(*state != 0);
    if (stateText && stateText->text != state) stateText->text = state;
}

std::string OrderItemUI::handleEndTime(const OrderData& orderData) {
    return EndTimeText(orderData);
}

void OrderItemUI::OnClickItem() {
    if (!currentOrder) {
        Feedback::Sound("reject_click");
        return;
    }
    if (UserDataManager* store = RequireService<UserDataManager>())
        store->AddOperationLog(OperationType::OpenOrderItem);
    Feedback::Sound("click_success");
    if (OrderManager* orders = RequireService<OrderManager>())
        orders->SetCurrentOrder(currentOrder);
    // The grill keeps its own order: this one comes after it.
    const GrillManager* grill = FindService<GrillManager>();
    if (grill && grill->currentMakeOrder && grill->currentMakeOrder != currentOrder)
        Feedback::Toast("已排为下一单", 0);
    // While the grill holds another order, the panel goes on showing that one, not the row just
    // clicked.
    if (orderDetailPanel) orderDetailPanel->Refresh();
}

}  // namespace game
