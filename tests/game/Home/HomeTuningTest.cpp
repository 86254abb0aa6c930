// Play-tuning promises of the home's catalogues (tasks, phone products, achievements), so a data
// edit cannot quietly break them. The careful player below is the model assets/data/README.md
// explains.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/DisPanel/DishPricing.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Root/Catalogues.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

// The careful player's evening: after the market trip and a dozen coal the stamina goes into
// flips, two an order; the maximum rises by 1.5 a day (1 or 2 after each evening).
constexpr int kCoalAnEvening = 12;
constexpr int kFlipsAnOrder = 2;
constexpr double kStaminaGainADay = 1.5;
// A seasoning pack lasts about ten evenings.
constexpr double kSeasoningPacksADay = 0.1;
constexpr int kDaysPlayed = 28;

struct Weeks {
    std::map<GoodsId, int> unlockDay;  // the day whose evening reached the task's income
    double weekOneProfit = 0;
};

class HomeTuningTest : public HomeTest {
  protected:
    static const GoodsItem& Good(GoodsId id) {
        for (const GoodsItem& good : GameCatalogues().goods)
            if (good.goodsId == id) return good;
        throw std::runtime_error("no good");
    }
    static double MidPrice(const GoodsItem& good) { return (good.minPrice + good.maxPrice) / 2.0; }
    // The dish panel's proposal a serving at the good's mid-range price.
    static int ProposedPrice(const GoodsItem& good) {
        GoodsItem priced = good;
        priced.currentPrice = static_cast<int>(MidPrice(good));
        return dish::CalculateSuggestedPrice(&priced);
    }
    static std::vector<const TaskData*> UnlockTasks() {
        std::vector<const TaskData*> tasks;
        for (const TaskData& task : TaskManager::Instance->taskList)
            if (task.taskType == TaskType::UnlockGoods) tasks.push_back(&task);
        return tasks;
    }

    // Sells the dearest common food unlocked each evening, every order paid `payFactor` times
    // its income (1 a success, 1.2 perfect).
    Weeks Play(double payFactor) const {
        std::set<GoodsId> unlocked;
        for (const GoodsItem& good : GameCatalogues().goods)
            if (good.isUnLock) unlocked.insert(good.goodsId);
        const double skewersAnOrder = (GameCatalogues().customers.arrival.minSkewerCount +
                                       GameCatalogues().customers.arrival.maxSkewerCount) /
                                      2.0;
        const double dailyCosts = kCoalAnEvening * MidPrice(Good(GoodsId::Coal)) +
                                  kSeasoningPacksADay * MidPrice(Good(GoodsId::Season)) +
                                  UserData().dailyLivingCost;
        Weeks weeks;
        double income = 0, profit = 0, maxPower = UserData().maxPowerPerDay;
        for (int day = 1; day <= kDaysPlayed; ++day) {
            const GoodsItem* best = nullptr;
            for (const FoodItem& food : GameCatalogues().foods) {
                if (food.consumerLevel != ConsumerLevel::Common || !unlocked.count(food.goodsId))
                    continue;
                const GoodsItem& good = Good(food.goodsId);
                if (!best || ProposedPrice(good) > ProposedPrice(*best)) best = &good;
            }
            const int orders = static_cast<int>(
                (maxPower - home_day::kMarketPowerCost - kCoalAnEvening) / kFlipsAnOrder);
            const double servings = orders * skewersAnOrder;
            const double sales = servings * ProposedPrice(*best) * payFactor;
            income += sales;
            profit += sales - servings / best->stockCount * MidPrice(*best) - dailyCosts;
            if (day == 7) weeks.weekOneProfit = profit;
            for (const TaskData* task : UnlockTasks()) {
                if (income < task->targetCount || unlocked.count(task->goodsId)) continue;
                unlocked.insert(task->goodsId);
                weeks.unlockDay[task->goodsId] = day;
            }
            maxPower += kStaminaGainADay;
        }
        return weeks;
    }
};

TEST_F(HomeTuningTest, EveryLockedGoodHasOneIncomeTaskAndDearerGoodsComeLater) {
    std::multiset<GoodsId> taskGoods;
    for (const TaskData* task : UnlockTasks())
        taskGoods.insert(task->goodsId);
    for (const GoodsItem& good : GameCatalogues().goods)
        EXPECT_EQ(taskGoods.count(good.goodsId), good.isUnLock ? 0u : 1u) << good.dishName;
    const std::vector<const TaskData*> tasks = UnlockTasks();
    for (std::size_t i = 1; i < tasks.size(); ++i) {
        const GoodsItem& earlier = Good(tasks[i - 1]->goodsId);
        const GoodsItem& later = Good(tasks[i]->goodsId);
        EXPECT_LT(tasks[i - 1]->targetCount, tasks[i]->targetCount) << later.dishName;
        EXPECT_LT(MidPrice(earlier) / earlier.stockCount, MidPrice(later) / later.stockCount)
            << later.dishName;
    }
}

TEST_F(HomeTuningTest, ACarefulPlayerUnlocksTheGoodsOverTheFirstTwoWeeks) {
    const Weeks careful = Play(1.0);
    const Weeks perfect = Play(1.2);
    ASSERT_EQ(careful.unlockDay.size(), UnlockTasks().size());
    int lastCareful = 0, lastPerfect = 0;
    for (const auto& [good, day] : careful.unlockDay)
        lastCareful = std::max(lastCareful, day);
    for (const auto& [good, day] : perfect.unlockDay)
        lastPerfect = std::max(lastPerfect, day);
    EXPECT_LE(lastCareful, 14);
    // Even perfect play takes most of the two weeks: the goods are a goal, not a start.
    EXPECT_GE(lastPerfect, 10);
    EXPECT_LE(careful.unlockDay.begin()->second, 3) << "the first unlock comes in the first days";
}

TEST_F(HomeTuningTest, TheFirstApplianceIsAffordableInTheFirstWeek) {
    // Appliances are the products that add a running cost.
    std::vector<int> appliancePrices;
    for (const PhoneProductData& product : PhoneProductDataManager::Instance->products) {
        Record().phoneProduct = {product.productId};
        if (SettlementManager::ComputeFixedCost() > Record().dailyLivingCost)
            appliancePrices.push_back(product.productPrice);
    }
    Record().phoneProduct.clear();
    ASSERT_FALSE(appliancePrices.empty());
    const double weekOne = Play(1.0).weekOneProfit;
    EXPECT_LE(*std::min_element(appliancePrices.begin(), appliancePrices.end()), weekOne);
    // The dearest take longer: something to save up for.
    EXPECT_GT(*std::max_element(appliancePrices.begin(), appliancePrices.end()), weekOne);
}

TEST_F(HomeTuningTest, AchievementsMeasureEveryKindAndAFewAreDifficult) {
    std::set<AchievementValueType> kinds;
    int difficult = 0;
    const std::vector<AchievementData>& list = AchievementManager::Instance->achievementList;
    for (const AchievementData& entry : list) {
        kinds.insert(entry.AchievementValueType);
        difficult += entry.achievementType == AchievementType::Difficult;
    }
    for (int kind = static_cast<int>(AchievementValueType::Money);
         kind <= static_cast<int>(AchievementValueType::GoodsNum); ++kind)
        EXPECT_TRUE(kinds.count(static_cast<AchievementValueType>(kind))) << kind;
    EXPECT_GE(difficult, 2);
    EXPECT_LT(difficult, static_cast<int>(list.size()) / 2);
    // The panel holds twelve entries a side.
    EXPECT_LE(list.size(), 12u);
}

}  // namespace
