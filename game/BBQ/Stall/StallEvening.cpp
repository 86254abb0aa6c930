/*
 * Converts the running stall to and from the evening record in the saved game. Capture reads the
 * clock, order book, grill, coal and customer flow; Restore goes the other way and rebuilds the
 * orders first, because the book, the grill and the waiting customers share the same OrderData
 * objects. Open registers Capture with the store so that writes record the current state, while
 * Suspend and Close withdraw it before they touch the record. When one of those five services is
 * absent, its part is skipped.
 */
#include "game/BBQ/Stall/StallEvening.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Guid.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/Json.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/asset/FoodManager.h"

namespace game::stall_evening {

namespace {

// FinishedOrder accepts outcomes from 0 up to this one, so it has to name the last enumerator, or
// later ones would come back unset.
constexpr auto kLastOutcome = ServeOutcome::Unjudged;

// Place of the customer's profile among the regulars, matched by shared pointer and not by
// content, so an equal copy does not count. Gives -1 for a customer not in the list, no profile or
// no store.
int RegularIndex(const std::shared_ptr<CustomerData>& profile) {
    const UserDataManager* store = FindService<UserDataManager>();
    if (!profile || !store) return -1;
    const auto& regulars = store->GetUserData().fixedCustomers;
    const auto found = std::find(regulars.begin(), regulars.end(), profile);
    return found == regulars.end() ? -1 : static_cast<int>(found - regulars.begin());
}

// The profile as the record keeps it: its picture goes by name.
CustomerData WithoutPicture(const CustomerData& profile) {
    CustomerData kept = profile;
    kept.icon = {};
    return kept;
}

// An order without customer or food is still recorded, with a default profile and FoodType::None.
// The picture is stored under its registry name, since its id is useless to another process; a
// picture without a name becomes an empty string, which ProfileOf skips.
EveningOrder OpenOrderRecord(const OrderData& order) {
    const CustomerData customer = order.customerData ? *order.customerData : CustomerData{};
    return {.orderId = order.orderId,
            .foodType = order.foodItem ? order.foodItem->foodType : FoodType::None,
            .foodCount = order.foodCount,
            .income = order.income,
            .requests = order.requests,
            .handleTime = order.handleTime,
            .orderTimeHour = order.orderTimeHour,
            .orderTimeMinute = order.orderTimeMinute,
            .customer = WithoutPicture(customer),
            .customerIcon = engine::AssetRegistry::Instance().NameOf(customer.icon).value_or(""),
            .regularIndex = RegularIndex(order.customerData)};
}

EveningFinishedOrder FinishedOrderRecord(const OrderData& order) {
    return {.orderId = order.orderId,
            .outcome = order.serveOutcome ? static_cast<int>(*order.serveOutcome)
                                          : EveningFinishedOrder::kNotServed,
            .foodCount = order.foodCount,
            .paid = order.paid};
}

// The skewer's food is not recorded: RestoreGrill takes it from the order on the grill.
EveningSkewer SkewerRecord(const GrillFoodRuntime& skewer) {
    EveningSkewer kept{.frontScore = skewer.frontScore,
                       .backScore = skewer.backScore,
                       .frontFacingFire = skewer.frontFacingFire,
                       .seasonings = {}};
    for (const GrillSeasonData& season : skewer.seasonDatas)
        kept.seasonings.push_back({.seasonType = season.seasonType, .count = season.count});
    return kept;
}

// The regular's own profile when the record still holds it at its place; else the kept copy.
std::shared_ptr<CustomerData> ProfileOf(const EveningOrder& kept) {
    // Used unchecked because Restore, the only way in here, returns early when there is no store.
    auto& regulars = FindService<UserDataManager>()->GetUserData().fixedCustomers;
    std::shared_ptr<CustomerData> profile;
    if (kept.regularIndex >= 0 && kept.regularIndex < static_cast<int>(regulars.size())) {
        const auto& regular = regulars[kept.regularIndex];
        // The index alone proves nothing, as the list may have changed since. Both profiles are
        // compared as JSON without their pictures; any difference means the customer gets the
        // recorded copy and no longer shares an object with the regulars.
        if (regular && engine::ToJson(WithoutPicture(*regular)) == engine::ToJson(kept.customer))
            profile = regular;
    }
    if (!profile) profile = std::make_shared<CustomerData>(kept.customer);
    // For a matched regular this sets the picture on the shared profile, so the list of regulars
    // sees it too.
    if (!kept.customerIcon.empty())
        profile->icon = engine::AssetRegistry::Instance().Picture(kept.customerIcon);
    return profile;
}

OrderDataPtr FinishedOrder(const EveningFinishedOrder& kept) {
    auto order = std::make_shared<OrderData>();
    order->orderId = kept.orderId;
    order->isHandle = true;
    order->foodCount = kept.foodCount;
    order->paid = kept.paid;
    // A number outside the enumeration leaves serveOutcome empty, so no invalid enumerator is ever
    // cast into being.
    if (kept.outcome >= 0 && kept.outcome <= static_cast<int>(kLastOutcome))
        order->serveOutcome = static_cast<ServeOutcome>(kept.outcome);
    return order;
}

// The open order with its customer back at the stall; null when its food is unknown here.
OrderDataPtr OpenOrder(const EveningOrder& kept, std::vector<CustomerRuntimePtr>& customers) {
    const FoodManager* foods = FindService<FoodManager>();
    FoodItemPtr food = foods ? foods->GetFoodItem(kept.foodType) : nullptr;
    // Leaving before a customer is created keeps guests without an order out of the list; Restore
    // then files the order as finished.
    if (!food) {
        engine::Debug::LogWarning(
            "the evening's order {} names food {}, unknown: its customer left", kept.orderId,
            static_cast<int>(kept.foodType));
        return nullptr;
    }
    auto order = std::make_shared<OrderData>();
    order->orderId = kept.orderId;
    order->foodItem = std::move(food);
    order->foodCount = kept.foodCount;
    order->income = kept.income;
    order->requests = kept.requests;
    order->handleTime = kept.handleTime;
    // The record's time is forced into a real time of day before the text is made from it: 25 and
    // 7 become "23:07".
    order->orderTimeHour = std::clamp(kept.orderTimeHour, 0, 23);
    order->orderTimeMinute = std::clamp(kept.orderTimeMinute, 0, 59);
    order->orderTime = fmt::format("{:02}:{:02}", order->orderTimeHour, order->orderTimeMinute);
    order->customerData = ProfileOf(kept);
    auto customer = std::make_shared<CustomerRuntime>();
    customer->data = order->customerData;
    customer->order = order;
    customer->isRegular = order->customerData->customerType == CustomerType::Regular;
    order->customerRuntime = customer;
    customers.push_back(std::move(customer));
    return order;
}

// Skewers no open order claims were paid for with dishes from stock: the dishes go back.
void ReturnToStock(const EveningRecord& evening, int servings) {
    // The order is looked up in the record because this runs just when it is not among the
    // restored ones, and the record still knows its food. The servings go to the first lot of that
    // food, whichever batch they came from.
    const auto kept =
        std::find_if(evening.openOrders.begin(), evening.openOrders.end(),
                     [&](const EveningOrder& o) { return o.orderId == evening.grillOrderId; });
    const auto& lots = FindService<UserDataManager>()->GetUserData().foodItemCounts;
    const auto lot = kept == evening.openOrders.end()
                         ? lots.end()
                         : std::find_if(lots.begin(), lots.end(), [&](const auto& l) {
                               return l && l->foodType == kept->foodType;
                           });
    if (lot == lots.end()) {
        engine::Debug::LogWarning("{} skewers of order {} have no dish to go back to", servings,
                                  evening.grillOrderId);
        return;
    }
    (*lot)->count = SaturatingAdd((*lot)->count, servings);
}

void RestoreGrill(const EveningRecord& evening, const std::map<int, OrderDataPtr>& open) {
    GrillManager* grill = FindService<GrillManager>();
    if (!grill) return;
    grill->grillFoods.clear();
    grill->currentMakeOrder = nullptr;
    const auto order = open.find(evening.grillOrderId);
    // The lookup uses the id as saved. Without a match the grill stays empty and each recorded
    // skewer counts as one serving to give back, so six skewers add 6 to the lot.
    if (order == open.end()) {
        if (!evening.grill.empty()) ReturnToStock(evening, static_cast<int>(evening.grill.size()));
        grill->OnGrillChanged.Raise();
        return;
    }
    grill->setCurrentMakeOrder(order->second);
    for (const EveningSkewer& kept : evening.grill) {
        auto skewer = std::make_shared<GrillFoodRuntime>();
        skewer->runtimeId = engine::NewGuid();
        skewer->foodItem = order->second->foodItem;
        // Taken before the push, so the first skewer gets 0 and the indices follow the record
        // without gaps.
        skewer->foodIndex = static_cast<int>(grill->grillFoods.size());
        skewer->frontScore = kept.frontScore;
        skewer->backScore = kept.backScore;
        skewer->frontFacingFire = kept.frontFacingFire;
        for (const EveningSeasoning& season : kept.seasonings)
            skewer->seasonDatas.push_back(
                {.seasonType = season.seasonType, .count = std::max(0, season.count)});
        grill->grillFoods.push_back(std::move(skewer));
    }
    grill->OnGrillChanged.Raise();
}

}  // namespace

bool IsUnfinished(const UserData& record) {
    return record.evening.has_value();
}

EveningRecord Capture() {
    EveningRecord evening;
    if (const UserDataManager* store = FindService<UserDataManager>()) {
        const UserData& record = store->GetUserData();
        // The review counts at opening must survive repeated captures, so an evening already in
        // the record passes its own on. If it opened at 10 good reviews and the total is now 13,
        // this stays 10 and tonight's share remains 3.
        evening.goodReviewsAtOpening =
            record.evening ? record.evening->goodReviewsAtOpening : record.goodReviewNum;
        evening.badReviewsAtOpening =
            record.evening ? record.evening->badReviewsAtOpening : record.badReviewNum;
    }
    if (const GameTimeManager* clock = FindService<GameTimeManager>()) {
        evening.hour = clock->GetHour();
        evening.minute = clock->GetMinute();
        evening.second = clock->GetSecond();
    }
    if (const OrderManager* book = FindService<OrderManager>()) {
        for (const OrderDataPtr& order : book->orderDataList) {
            if (!order) continue;
            if (order->isHandle)
                evening.finishedOrders.push_back(FinishedOrderRecord(*order));
            else
                evening.openOrders.push_back(OpenOrderRecord(*order));
        }
        // A chosen order that is already handled is not noted, as Restore looks for the choice
        // among open orders only.
        if (book->currentMakrOrder && !book->currentMakrOrder->isHandle)
            evening.chosenOrderId = book->currentMakrOrder->orderId;
    }
    // Skewers are recorded only together with the order on the grill, because that order supplies
    // their food on the way back.
    if (const GrillManager* grill = FindService<GrillManager>(); grill && grill->currentMakeOrder) {
        evening.grillOrderId = grill->currentMakeOrder->orderId;
        for (const GrillFoodPtr& skewer : grill->grillFoods)
            if (skewer) evening.grill.push_back(SkewerRecord(*skewer));
    }
    if (const CoalManager* coal = FindService<CoalManager>()) {
        evening.coalCount = coal->coalData.currentCoalCount;
        evening.coalTimer = coal->coalConsumeTimer;
    }
    if (const ConsumerManager* flow = FindService<ConsumerManager>()) {
        evening.customerTimer = flow->timer;
        evening.guaranteeTimer = flow->guaranteeTimer;
    }
    return evening;
}

void Restore(const EveningRecord& evening) {
    if (!FindService<UserDataManager>()) return;
    if (GameTimeManager* clock = FindService<GameTimeManager>())
        clock->SetTime(evening.hour, evening.minute, evening.second);

    std::vector<CustomerRuntimePtr> customers;
    std::map<int, OrderDataPtr> byId;
    std::map<int, OrderDataPtr> open;
    // Keyed by saved id, so the book comes back in id order however the record lists its orders; a
    // repeated id keeps its first entry.
    for (const EveningFinishedOrder& kept : evening.finishedOrders)
        byId.emplace(kept.orderId, FinishedOrder(kept));
    for (const EveningOrder& kept : evening.openOrders) {
        // An id already filed as finished wins, so the same order cannot come back open as well.
        if (byId.count(kept.orderId)) continue;
        OrderDataPtr order = OpenOrder(kept, customers);
        // An order whose food is unknown stays in the book as finished, unserved and unpaid,
        // instead of vanishing from the night.
        if (order)
            open.emplace(kept.orderId, order);
        else
            order = FinishedOrder({.orderId = kept.orderId,
                                   .outcome = EveningFinishedOrder::kNotServed,
                                   .foodCount = kept.foodCount,
                                   .paid = 0});
        byId.emplace(kept.orderId, std::move(order));
    }
    if (OrderManager* book = FindService<OrderManager>()) {
        book->orderDataList.clear();
        // The ids go on counting from the book's length.
        for (auto& [id, order] : byId) {
            // Closes gaps in the numbering: saved ids 1, 3 and 7 become 1, 2 and 3. The maps keep
            // the saved ids as keys and point to these same objects, so the lookups of the chosen
            // order and of the grill's order still work after the renumbering.
            order->orderId = static_cast<int>(book->orderDataList.size()) + 1;
            book->orderDataList.push_back(order);
        }
        const auto chosen = open.find(evening.chosenOrderId);
        book->currentMakrOrder = chosen == open.end() ? nullptr : chosen->second;
        book->OnOrderChanged.Raise();
    }
    RestoreGrill(evening, open);
    if (CoalManager* coal = FindService<CoalManager>()) {
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow.
        coal->coalData.currentCoalCount =
            std::clamp(evening.coalCount, 0, std::max(0, coal->coalData.maxCoalCount));
        coal->coalConsumeTimer = std::max(0.0f, evening.coalTimer);
        coal->OnCoalChanged.Raise();
    }
    if (ConsumerManager* flow = FindService<ConsumerManager>()) {
        // Replaces whoever was waiting with the customers OpenOrder collected, one for each open
        // order restored.
        flow->currentConsumers = std::move(customers);
        flow->timer = std::max(0.0f, evening.customerTimer);
        flow->guaranteeTimer = std::max(0.0f, evening.guaranteeTimer);
        flow->OnConsumersChanged.Raise();
    }
}

EveningRecord Open() {
    UserDataManager* store = FindService<UserDataManager>();
    if (!store) return {};
    UserData& record = store->GetUserData();
    if (record.evening) {
        Restore(*record.evening);
    } else {
        // Nothing of an evening left for the main menu stays at a new one.
        if (OrderManager* book = FindService<OrderManager>()) book->Clear();
        if (GrillManager* grill = FindService<GrillManager>()) grill->Clear();
        if (GameTimeManager* clock = FindService<GameTimeManager>())
            clock->SetTime(EveningRecord::kOpeningHour, 0, 0);
        // With no evening in the record yet, this capture takes the current review totals as those
        // at opening. The book, grill and clock are reset first so that it records a fresh
        // evening.
        record.evening = Capture();
    }
    // Registered last, so that no write can capture services that still hold the state from before
    // the opening.
    store->KeepEveningFrom(&Capture);
    return *record.evening;
}

void Suspend() {
    UserDataManager* store = FindService<UserDataManager>();
    if (!store) return;
    // Withdrawn first, so later writes leave the record alone once the stall's services are gone
    // or reused. The capture below still reads the old evening before replacing it, which carries
    // the reviews at opening over.
    store->KeepEveningFrom(nullptr);
    store->GetUserData().evening = Capture();
}

void Close() {
    UserDataManager* store = FindService<UserDataManager>();
    if (!store) return;
    // Has to precede the save: a Capture still registered would put the evening straight back into
    // the record being written.
    store->KeepEveningFrom(nullptr);
    store->GetUserData().evening.reset();
    store->Save();
}

}  // namespace game::stall_evening
