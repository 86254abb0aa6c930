/*
 * Turns a click on the plate into a loaded grill. The click must find an empty grill and an order
 * with a food; then the stock decides whether the servings move onto the grill or the order is
 * finished unserved. Automatic seasoning starts last, for players who own it.
 */
#include "game/BBQ/Grill/PlateUI.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/FinishOrder.h"
#include "game/BBQ/Order/OrderDetailPanel.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
constexpr float kAutoSeasonPause = 0.5f;
}  // namespace

void PlateUI::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { OnClickPlate(); });
}

void PlateUI::OnClickPlate() {
    GrillManager* grill = RequireService<GrillManager>();
    UserDataManager* store = RequireService<UserDataManager>();
    OrderManager* orders = RequireService<OrderManager>();
    if (!grill || !store || !orders) return;
    store->AddOperationLog(OperationType::ClickPlate);
    // Tested before the order is asked for, because that call stores a pick when none was made; a
    // click on a full grill must not choose an order.
    if (!grill->grillFoods.empty()) return;
    OrderDataPtr order = orders->getCurrentMakeOrderData();
    if (!order) return;
    if (!order->foodItem) {
        engine::Debug::LogWarning("订单没有食物, 无法上烤架: 订单 {}", order->orderId);
        return;
    }
    const FoodType food = order->foodItem->foodType;
    // Stock equal to the count is enough: 5 dishes serve an order of 5.
    if (store->GetFoodCount(food) < order->foodCount) {
        SendCustomerAway(order);
        return;
    }
    Feedback::Sound("click_success");
    // The dishes leave the stock and lie on the grill in one write.
    const auto batch = store->BatchSaves();
    store->SubFoodItemCount(order->foodCount, food);
    // The load reads the grill's own order, so it is set first.
    grill->setCurrentMakeOrder(order);
    grill->LoadCurrentOrderToGrill();  // the grill area redraws on its change notification
    if (store->HasPhoneProduct(PhoneProductId::AutoAddSeason)) AutoSeason();
}

// Too little stock for the order: the customer leaves unserved and nothing is paid.
void PlateUI::SendCustomerAway(const OrderDataPtr& order) {
    Feedback::Toast("库存不足", 0);
    Feedback::Sound("no_stock");
    FinishOrder(order);
    if (orderDetailPanel) orderDetailPanel->Refresh();
}

void PlateUI::AutoSeason() {
    SeasonManager* seasons = RequireService<SeasonManager>();
    if (!seasons) return;
    // Two runs at once would both season the same order.
    if (IsRunning(autoSeason_)) StopCoroutine(autoSeason_);
    autoSeason_ = StartCoroutine(seasons->AutoSeasonCoroutine(kAutoSeasonPause));
}

}  // namespace game
