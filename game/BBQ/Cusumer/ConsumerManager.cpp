/*
 * Runs the flow of customers at the stall. While it is open, Update advances a wave timer and an
 * empty-stall timer, and both lead to ArriveOne, where one customer is picked, matched with a food
 * and a stock lot, and either refuses or gets an order and joins currentConsumers. That list is
 * the shared state: it caps the waves, holds back the guarantee and decides which pictures are
 * free, and changes to it made here are announced through OnConsumersChanged. The calendar fields
 * have to be read before the business hour, weekend and interval queries, which work on the stored
 * values.
 */
#include "game/BBQ/Cusumer/ConsumerManager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/AssetRegistry.h"
#include "game/BBQ/BeginnerTutorial/BeginnerTutorial.h"
#include "game/BBQ/Cusumer/ConsumerRules.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Order/OrderRequestGenerator.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

namespace {

// Uniform whole number from `from` to `to`, both included. A tuning bound at the int maximum
// is drawn as exclusive rather than overflowing.
int DrawInclusive(int from, int to) {
    // Range leaves out its upper bound, so drawing 1 to 3 asks for Range(1, 4).
    return engine::Random::Range(from, to < std::numeric_limits<int>::max() ? to + 1 : to);
}

// Lots are judged singly and not added up: with a minimum of 3, two lots of 2 servings count as
// nothing to sell.
bool HasSomethingToSell(const UserData& user, int minLotServings) {
    return std::any_of(user.foodItemCounts.begin(), user.foodItemCounts.end(),
                       [&](const auto& lot) { return lot && lot->count >= minLotServings; });
}

// The lot that comes first in the stock decides both whether the food is available and the price
// asked for it.
std::shared_ptr<FoodItemCount> FirstLotOf(const UserData& user, FoodType foodType) {
    for (const auto& lot : user.foodItemCounts)
        if (lot && lot->foodType == foodType) return lot;
    return nullptr;
}

}  // namespace

void ConsumerManager::Awake() {
    // An instance that fails to claim the service slot stops here and loads neither tuning nor
    // pictures.
    if (!ClaimInstance()) return;
    tuning = LoadedCatalogue<CustomerTuning>::Get();
    roleIcons.clear();
    for (const std::string& name : tuning.roleIcons)
        roleIcons.push_back(engine::AssetRegistry::Instance().Picture(name));
    guaranteeSpawnInterval = tuning.flow.guaranteeSpawnInterval;
}

void ConsumerManager::OpenStall() {
    stallOpen_ = true;
    // Has to precede the first wave: IsBusinessTime uses the hour, and the number of attempts
    // depends on the holiday and weekday.
    ReadCalendar();
    if (!currentConsumers.empty())
        OnConsumersChanged.Raise();
    else if (IsBusinessTime())
        SpawnCustomersInWave();
}

void ConsumerManager::CloseStall() {
    // Remembered before the list is cleared, so closing an empty stall raises no notification.
    const bool anyone = !currentConsumers.empty();
    currentConsumers.clear();
    stallOpen_ = false;
    timer = 0.0f;
    guaranteeTimer = 0.0f;
    if (anyone) OnConsumersChanged.Raise();
}

// Runs only when the stall opens. Update refreshes just the hour, so an evening that passes
// midnight keeps the weekday and holiday it began with. Without a clock the previous values stay.
void ConsumerManager::ReadCalendar() {
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!clock) return;
    currentHoliday = clock->isHoliday();
    currentDayOfWeek = clock->GetWeekDayInt();
    currentHour = clock->GetHour();
}

bool ConsumerManager::IsBusinessTime() const {
    return consumer_rules::IsBusinessHour(currentHour);
}

bool ConsumerManager::IsWeekend() const {
    return consumer_rules::IsWeekendDay(currentDayOfWeek);
}

bool ConsumerManager::IsPeakHour() const {
    return consumer_rules::IsPeakHour(currentHour);
}

float ConsumerManager::GetCurrentSpawnInterval() const {
    return consumer_rules::SpawnInterval(tuning.flow, currentDayOfWeek, currentHoliday,
                                         currentHour);
}

void ConsumerManager::Update() {
    if (isPause || !stallOpen_) return;
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!clock || !store) return;
    currentHour = clock->GetHour();
    // Both timers restart outside business hours, so time spent closed does not bring a wave the
    // moment business begins.
    if (!IsBusinessTime()) {
        timer = 0.0f;
        guaranteeTimer = 0.0f;
        return;
    }
    const CustomerFlowTuning& flow = tuning.flow;
    // With newStallBusinessDays at 3, business days 0, 1 and 2 use the new stall's interval.
    const bool newStall = store->GetUserData().businessDay < flow.newStallBusinessDays;
    guaranteeSpawnInterval =
        newStall ? flow.newStallGuaranteeSpawnInterval : flow.guaranteeSpawnInterval;
    // Entries without a profile must go before the emptiness test below, or they would hold the
    // guarantee timer at zero.
    RefreshCurrentConsumers();

    const float delta = engine::Time::deltaTime();
    timer += delta;
    // Measures unbroken emptiness: one customer present sets it back to zero.
    guaranteeTimer = currentConsumers.empty() ? guaranteeTimer + delta : 0.0f;
    if (timer >= GetCurrentSpawnInterval()) {
        timer = 0.0f;
        SpawnCustomersInWave();
        RefreshCurrentConsumers();
    }
    // Comes after the wave, so a customer the wave has just brought makes the guarantee
    // unnecessary in this frame.
    TickGuarantee();
}

void ConsumerManager::TickGuarantee() {
    if (!currentConsumers.empty() || guaranteeTimer < guaranteeSpawnInterval) return;
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    const UserData& user = store->GetUserData();
    // Either condition is enough: an income still under the limit, or enough dish lots in stock.
    const bool helped =
        user.totalIncome < tuning.flow.guaranteeIncomeLimit ||
        static_cast<int>(user.foodItemCounts.size()) >= tuning.flow.guaranteeMinDishLots;
    if (!helped) return;
    // Tried again an interval later even when it fails: what stopped it rarely changes sooner.
    TrySpawnOneCustomerGuarantee();
    guaranteeTimer = 0.0f;
}

void ConsumerManager::SpawnCustomersInWave() {
    const int most = tuning.flow.maxConsumerCount;
    if (static_cast<int>(currentConsumers.size()) >= most) return;
    const int drawn = DrawInclusive(tuning.flow.minSpawnCount, tuning.flow.maxSpawnCount);
    // The drawn number is adjusted for holidays and weekends, and counts attempts rather than
    // customers, since an attempt can end in a refusal.
    const int attempts = consumer_rules::WaveAttempts(drawn, currentHoliday, IsWeekend());
    // The cap is checked again before each attempt. With a cap of 5 and 4 present, three attempts
    // stop as soon as one customer stays, but go on after a refusal.
    for (int i = 0; i < attempts && static_cast<int>(currentConsumers.size()) < most; ++i)
        SpawnOneConsumer();
}

bool ConsumerManager::TrySpawnOneCustomerGuarantee() {
    std::set<Arrival> causes;
    for (int i = 0; i < tuning.flow.guaranteeAttempts; ++i) {
        const std::size_t before = currentConsumers.size();
        // Only the first attempt explains itself: the rest would repeat it a thousand times.
        const Arrival arrival = ArriveOne(i == 0);
        RefreshCurrentConsumers();
        // Success is read from the list after the refresh, so an arrival whose entry was dropped
        // at once does not count.
        if (currentConsumers.size() > before) {
            engine::Debug::Log("保底生成成功");
            return true;
        }
        // A set keeps each cause once, however many attempts ended the same way.
        causes.insert(arrival);
        // Nothing on sale cannot change before the next frame: more attempts would only
        // repeat the same toast.
        if (arrival == Arrival::NothingToSell) break;
    }
    for (Arrival cause : causes)
        engine::Debug::LogWarningOnce(std::string("guarantee failed: ") + CauseText(cause),
                                      "保底生成失败：{}", CauseText(cause));
    return false;
}

const char* ConsumerManager::CauseText(Arrival arrival) {
    // There is no default case, so a compiler can warn when a new Arrival value has no text.
    switch (arrival) {
        case Arrival::Stays:
            return "顾客留下";
        case Arrival::NothingToSell:
            return "没有食物了";
        case Arrival::NoCustomer:
            return "没有可来的顾客";
        case Arrival::NoFoodAtLevel:
            return "顾客的消费档次没有食物";
        case Arrival::NoLotOfFood:
            return "没有顾客要的食物";
        case Arrival::TooProfitable:
            return "利润率太高";
        case Arrival::OverPriced:
            return "利润率超过顾客预期";
        case Arrival::LowReputation:
            return "满意度不足";
        case Arrival::NoOrders:
            return "没有订单管理";
    }
    return "";
}

void ConsumerManager::SpawnOneConsumer() {
    ArriveOne();
}

// The checks run from customer to stock, food, lot, price and order manager, and the first that
// fails names the outcome. Nothing is added to currentConsumers until all have passed, so an early
// return leaves the list as it was. A regular picked here has already been marked as seen today,
// so one who refuses does not come back the same day.
ConsumerManager::Arrival ConsumerManager::ArriveOne(bool explain) {
    using engine::Debug;
    std::shared_ptr<CustomerData> profile = GetSpawnableCustomer();
    UserDataManager* store = RequireService<UserDataManager>();
    if (!profile || !store) return Arrival::NoCustomer;
    auto runtime = std::make_shared<CustomerRuntime>();
    runtime->data = profile;
    runtime->isRegular = profile->customerType == CustomerType::Regular;

    const CustomerArrivalTuning& arrival = tuning.arrival;
    // Drawn before the stock checks, so moving it would change the order in which random numbers
    // are used.
    const int skewers = DrawInclusive(arrival.minSkewerCount, arrival.maxSkewerCount);
    const UserData& user = store->GetUserData();
    if (!HasSomethingToSell(user, arrival.minLotServings)) {
        // Shown whatever `explain` says; the guarantee loop avoids repeating it by stopping at
        // this outcome.
        Feedback::Toast("没有食物了", 0);
        return Arrival::NothingToSell;
    }

    const FoodManager* foods = RequireService<FoodManager>();
    // The spending level picks the food, and the player's stock is consulted only afterwards, so a
    // stall with goods to sell can still lose this customer.
    FoodItemPtr food = foods ? foods->GetRandomFoodItem(profile->consumerLevel) : nullptr;
    if (!food) {
        if (explain)
            Debug::Log("{}离开没有相关食物(消费档次{}没有食物)", profile->customerName,
                       static_cast<int>(profile->consumerLevel));
        return Arrival::NoFoodAtLevel;
    }
    const std::shared_ptr<FoodItemCount> lot = FirstLotOf(user, food->foodType);
    if (!lot || lot->count == 0) {
        if (explain) Debug::Log("{}离开没有相关食物{}", profile->customerName, food->foodName);
        return Arrival::NoLotOfFood;
    }

    GoodsItemManager* goodsBook = RequireService<GoodsItemManager>();
    GoodsItemPtr goods = goodsBook ? goodsBook->GetDishItem(food->goodsId) : nullptr;
    const int profit = CalculateProfit(goods.get(), lot->sellPrice);
    // Random::value is handed over as a function, so the rules make their own draws.
    const auto verdict = consumer_rules::DecidePurchase(
        *profile, profit, store->GetGoodReviewRate(), user.goodReviewNum, arrival,
        &engine::Random::value, explain);
    // Only Buys goes on to the order; each refusal maps to the Arrival of the same name, which the
    // guarantee reports as a cause.
    switch (verdict) {
        case consumer_rules::PurchaseVerdict::Buys:
            break;
        case consumer_rules::PurchaseVerdict::TooProfitable:
            return Arrival::TooProfitable;
        case consumer_rules::PurchaseVerdict::OverPriced:
            return Arrival::OverPriced;
        case consumer_rules::PurchaseVerdict::LowReputation:
            return Arrival::LowReputation;
    }

    OrderManager* orders = RequireService<OrderManager>();
    if (!orders) return Arrival::NoOrders;
    // A king crab is ordered singly: a draw of 4 gives 4 of another food but 1 king crab.
    const int count = food->foodType == FoodType::KingCrab ? 1 : skewers;
    runtime->order = orders->Create(runtime, food, count, lot->sellPrice);
    if (runtime->isRegular) Feedback::Sound("RegularCustomer");
    // Added after the order is assigned, so listeners to the notification find the customer with
    // its order.
    currentConsumers.push_back(runtime);
    OnConsumersChanged.Raise();
    return Arrival::Stays;
}

std::shared_ptr<CustomerData> ConsumerManager::GetSpawnableCustomer() {
    if (std::shared_ptr<CustomerData> regular = GetRandomRegularCustomer()) {
        engine::Debug::Log("生成了熟客");
        return regular;
    }
    return CreateRandomCustomer();
}

// Chooses among the regulars whose last visit was not today. The profile is shared with the
// player's record and not copied, so the day, name and picture written below change the record as
// well.
std::shared_ptr<CustomerData> ConsumerManager::GetRandomRegularCustomer() {
    const UserDataManager* store = RequireService<UserDataManager>();
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!store || !clock) return nullptr;
    const auto& regulars = store->GetUserData().fixedCustomers;
    if (regulars.empty()) return nullptr;
    const int today = clock->YearMothDayInt();
    std::vector<std::shared_ptr<CustomerData>> pool;
    for (const auto& regular : regulars)
        if (regular && regular->lastVisitDay != today) pool.push_back(regular);
    std::shared_ptr<CustomerData> profile = GetRandomCustomer(pool);
    if (!profile) return nullptr;
    // Set on being picked, before the purchase is decided; this is what keeps one regular from
    // being drawn twice in a day.
    profile->lastVisitDay = today;
    profile->customerName = "熟客";
    profile->icon = GetRandomRoleIcon();
    return profile;
}

std::shared_ptr<CustomerData> ConsumerManager::CreateRandomCustomer() {
    const CustomerArrivalTuning& arrival = tuning.arrival;
    auto profile = std::make_shared<CustomerData>();
    profile->icon = GetRandomRoleIcon();
    const OrderManager* book = RequireService<OrderManager>();
    // The number of orders so far names the customer, so 12 orders give "12号". It also marks the
    // first order of all, and without an order manager it is 0.
    const std::size_t orders = book ? book->orderDataList.size() : 0;
    profile->customerName = std::to_string(orders) + "号";
    // A beginner's first order asks for what the first evening's steps teach.
    profile->requests = orders == 0 && BeginnerTutorial::GetIsBeginner()
                            ? BeginnerTutorial::TourRequests()
                            : GetRandOneRangeThreeOrderRequestsNew();
    profile->minSatisfaction =
        DrawInclusive(arrival.minSatisfactionFrom, arrival.minSatisfactionTo);
    profile->maxProfitRate = DrawInclusive(arrival.maxProfitRateFrom, arrival.maxProfitRateTo);
    profile->customerType = CustomerType::Random;
    profile->reviewNum = DrawInclusive(arrival.reviewNumFrom, arrival.reviewNumTo);
    profile->consumerLevel = ConsumerLevelGenerator::GetRandomLevel();
    return profile;
}

std::shared_ptr<CustomerData> ConsumerManager::GetRandomCustomer(
    const std::vector<std::shared_ptr<CustomerData>>& pool) {
    const int size = static_cast<int>(pool.size());
    // An empty pool skips the loop, so Range is not asked for an empty span. A null pick is drawn
    // again, up to as many times as the pool has entries.
    for (int i = 0; i < size; ++i) {
        const auto& pick = pool[engine::Random::Range(0, size)];
        if (pick) return pick;
    }
    return nullptr;
}

engine::PictureRef ConsumerManager::GetRandomRoleIcon() const {
    // Works on a copy, so roleIcons stays complete for later arrivals.
    std::vector<engine::PictureRef> free = roleIcons;
    for (const CustomerRuntimePtr& customer : currentConsumers) {
        if (!customer || !customer->data) continue;
        auto shown = std::find(free.begin(), free.end(), customer->data->icon);
        // Removes one occurrence per customer present, so a picture listed twice in roleIcons can
        // be shown by two customers at once. When none is left the customer gets an empty
        // reference and still arrives.
        if (shown != free.end()) free.erase(shown);
    }
    if (free.empty()) {
        engine::Debug::Log("没有可利用的头像");
        return {};
    }
    return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

int ConsumerManager::CalculateProfit(const GoodsItem* goodsItem, int currentSalePrice) {
    return consumer_rules::CalculateProfit(goodsItem, currentSalePrice);
}

void ConsumerManager::RemoveConsumer(const CustomerRuntimePtr& runtime) {
    if (!runtime) return;
    // Matches by pointer, so removing a customer who has already left changes nothing and raises
    // nothing.
    if (std::erase(currentConsumers, runtime) > 0) OnConsumersChanged.Raise();
}

void ConsumerManager::RefreshCurrentConsumers() {
    // The number of erased entries serves as the condition, so this can run every frame without
    // needless notifications.
    if (std::erase_if(currentConsumers, [](const CustomerRuntimePtr& c) { return !c || !c->data; }))
        OnConsumersChanged.Raise();
}

ConsumerLevel ConsumerLevelGenerator::GetRandomLevel() {
    engine::RandomSource& stream = engine::Random::Derived("customer levels");
    // Looked up without requiring it: when no manager is present, the weights come straight from
    // the loaded catalogue.
    const ConsumerManager* flow = FindService<ConsumerManager>();
    const CustomerArrivalTuning& arrival =
        flow ? flow->tuning.arrival : LoadedCatalogue<CustomerTuning>::Get().arrival;
    // The upper bound is exclusive, hence the + 1: weights that add up to 10 give rolls from 1 to
    // 10.
    const int roll = stream.Next(1, consumer_rules::LevelWeightSum(arrival) + 1);
    return consumer_rules::LevelForRoll(roll, arrival);
}

}  // namespace game
