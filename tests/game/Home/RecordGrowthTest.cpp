// Ten years of play through the rules, in a few seconds: what the record gathers day after day
// must stay small.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"
#include "game/BBQ/Order/FinishOrder.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Order/OrderServing.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Phone/HomeFurnishingRules.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

constexpr int kYears = 10;
constexpr std::size_t kMostRecordBytes = 300'000;
constexpr std::size_t kMostHistoryBytes = 100'000;

// A stall that never runs short: a lot of every food, kept until long after the game ends.
class LongGameTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        for (const FoodItemPtr& food : FoodManager::Instance->GetAllFoodItems()) {
            auto lot = DishLot(food->foodType, 0, 20260601);
            lot->count = 1'000'000;
            lot->expirationYear = 2099;
            Record().foodItemCounts.push_back(lot);
        }
    }
    // The player prices every dish at `profit` percent, as CalculateProfit counts it.
    static void PriceDishes(int profit) {
        for (const auto& lot : Record().foodItemCounts) {
            const FoodItemPtr food = FoodManager::Instance->GetFoodItem(lot->foodType);
            const GoodsItemPtr goods =
                food ? GoodsItemManager::Instance->GetDishItem(food->goodsId) : nullptr;
            if (!goods) continue;
            lot->sellPrice =
                std::max(1, goods->currentPrice * (100 + profit) / 100 / goods->stockCount);
        }
    }
    // An evening of `serves` perfect serves, each to the next customer who stays when the
    // stall stands empty; the customers who turn away use up their turn as they do at the stall.
    static void Evening(int serves) {
        ConsumerManager& flow = *ConsumerManager::Instance;
        OrderServing serving;
        flow.OpenStall();
        for (int i = 0; i < serves; ++i) {
            if (flow.GetCurrentConsumers().empty() && !flow.TrySpawnOneCustomerGuarantee()) break;
            const OrderDataPtr order = flow.GetCurrentConsumers().front()->order;
            serving.lastServe = {};
            serving.OnOrderPerfect(*order);
            order->serveOutcome = ServeOutcome::Perfect;
            order->paid = serving.lastServe.pay;
            FinishOrder(order);
        }
        flow.CloseStall();
        OrderManager::Instance->Clear();
    }
};

// Each day: a greedy price that changes from day to day, a stall of middling reputation (most
// customers, regulars too, turn away and use up their day), an evening of serves, the market's
// purchases, a training and the day advance.
TEST_F(LongGameTest, TenYearsOfDaysKeepTheRecordSmall) {
    Record().phoneProduct = {PhoneProductId::RunningCar};
    // Held for the whole run: the record is measured, not written, every day.
    std::optional<UserDataManager::SaveBatch> batch(std::in_place, Store());
    for (int year = 1; year <= kYears; ++year) {
        for (int day = 0; day < 365; ++day) {
            PriceDishes(engine::Random::Range(100, 151));
            Record().goodReviewNum = 50;
            Record().badReviewNum = 50;
            Evening(150);
            SettlementManager::Instance->AddPurchase(300);
            furnishing::TrainOnRunningCar();
            home_day::ExeAddDay();
            Feedback::TakeSounds();
            Feedback::TakeToasts();
            engine::Debug::TakeCaptured();
        }
        // The history is measured apart: it has a bound of its own.
        UserData withoutHistory = Record();
        withoutHistory.dayHistory.clear();
        const std::size_t bytes = engine::ToJson(withoutHistory).size();
        const std::size_t historyBytes = engine::ToJson(Record()).size() - bytes;
        RecordProperty("record_bytes_after_year_" + std::to_string(year), std::to_string(bytes));
        RecordProperty("history_bytes_after_year_" + std::to_string(year),
                       std::to_string(historyBytes));
        ASSERT_LT(bytes, kMostRecordBytes)
            << "after year " << year << " with " << Record().fixedCustomers.size() << " regulars";
        ASSERT_LT(historyBytes, kMostHistoryBytes) << "after year " << year;
    }
    batch.reset();
    EXPECT_LT(StoredRecord()->dump().size(), kMostRecordBytes + kMostHistoryBytes);
}

}  // namespace
