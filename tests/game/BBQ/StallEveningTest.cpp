// The evening at the stall kept in the record: taken up again after the game ended mid-evening,
// and gone once the player went home.
#include <memory>
#include <string>

#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/FinishOrder.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Stall/NightSummary.h"
#include "game/BBQ/Stall/StallEvening.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Home/HomeDayRules.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/StartGame/NewGame.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

// A finished order keeps its outcome as this number in the record.
static_assert(static_cast<int>(ServeOutcome::DonenessFault) == 0 &&
              static_cast<int>(ServeOutcome::Perfect) == 2 &&
              static_cast<int>(ServeOutcome::Unjudged) == 5);

class StallEveningTest : public HomeTest {
  protected:
    static OrderManager& Book() { return *OrderManager::Instance; }
    static GrillManager& Grill() { return *GrillManager::Instance; }
    static ConsumerManager& Flow() { return *ConsumerManager::Instance; }

    // A customer with an order of `count` skewers of `food` at 5 each, standing at the stall.
    static OrderDataPtr Arrives(std::shared_ptr<CustomerData> profile, FoodType food, int count) {
        auto customer = std::make_shared<CustomerRuntime>();
        customer->data = std::move(profile);
        customer->isRegular = customer->data->customerType == CustomerType::Regular;
        customer->order =
            Book().Create(customer, FoodManager::Instance->GetFoodItem(food), count, 5);
        Flow().currentConsumers.push_back(customer);
        return customer->order;
    }
    static std::shared_ptr<CustomerData> NewFace(const std::string& name) {
        auto profile = std::make_shared<CustomerData>();
        profile->customerName = name;
        profile->icon = engine::AssetRegistry::Instance().Picture(Flow().tuning.roleIcons.at(0));
        profile->requests = {{.seasonType = SeasonType::Cumin, .level = RequestLevel::More}};
        return profile;
    }
    // The game starts again on what the data folder holds, as after a kill.
    void Restart() {
        StartProcess();
        StartServices();
    }
    bool StoredEvening() const { return StoredRecord()->contains("evening"); }
};

// Mid-evening: a served order, one sent away, a new face waiting with the order picked next, a
// regular whose skewers lie flipped and seasoned on the grill, coal burning. After the game
// ends and starts again, the stall stands as it was at the last write.
TEST_F(StallEveningTest, AnEveningCutShortIsTakenUpAgainAsItWasAtTheLastWrite) {
    auto regular = NewFace("熟客");
    regular->customerType = CustomerType::Regular;
    Record().fixedCustomers = {regular};
    stall_evening::Open();
    Clock().SetTime(20, 15, 30);
    const OrderDataPtr served = Arrives(NewFace("0号"), FoodType::ChickenWings, 4);
    served->serveOutcome = ServeOutcome::Perfect;
    served->paid = 30;
    FinishOrder(served);
    const OrderDataPtr waiting = Arrives(NewFace("1号"), FoodType::ChickenWings, 4);
    FinishOrder(Arrives(NewFace("2号"), FoodType::PorkBelly, 6));  // short of stock
    const OrderDataPtr grilled = Arrives(regular, FoodType::PorkBelly, 2);
    Grill().setCurrentMakeOrder(grilled);
    Grill().LoadCurrentOrderToGrill();
    Grill().grillFoods[0]->frontScore = 40.5f;
    Grill().grillFoods[1]->backScore = 12.25f;
    Grill().FlipAllFood();
    for (const GrillFoodPtr& skewer : Grill().grillFoods) {
        skewer->AddSeason(SeasonType::Cumin);
        skewer->AddSeason(SeasonType::Cumin);
    }
    Book().SetCurrentOrder(waiting);
    CoalManager::Instance->coalData.currentCoalCount = 7;
    CoalManager::Instance->coalConsumeTimer = 12.5f;
    Flow().timer = 3.25f;
    Store().Save();
    Clock().SetTime(21, 0, 0);  // played on without a write

    Restart();
    ASSERT_TRUE(stall_evening::IsUnfinished(Record()));
    EXPECT_STREQ(ContinueScene(), "WorkPlace");
    stall_evening::Open();
    EXPECT_EQ(Clock().GetCurrentDateTime().ToString().substr(11), "20:15:30");
    ASSERT_EQ(Book().orderDataList.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Book().orderDataList[i]->orderId, i + 1);
    const OrderDataPtr& first = Book().orderDataList[0];
    EXPECT_TRUE(first->isHandle);
    EXPECT_EQ(first->serveOutcome, ServeOutcome::Perfect);
    EXPECT_EQ(first->paid, 30);
    EXPECT_FALSE(Book().orderDataList[2]->serveOutcome);
    const OrderDataPtr& next = Book().orderDataList[1];
    EXPECT_FALSE(next->isHandle);
    EXPECT_EQ(Book().currentMakrOrder, next);
    EXPECT_EQ(next->customerData->customerName, "1号");
    EXPECT_EQ(next->customerData->icon,
              engine::AssetRegistry::Instance().Picture(Flow().tuning.roleIcons.at(0)));
    EXPECT_EQ(next->foodItem->foodType, FoodType::ChickenWings);
    EXPECT_EQ(next->income, 20);
    EXPECT_EQ(next->requests.at(0).level, RequestLevel::More);
    EXPECT_EQ(next->orderTime, "20:15");

    const OrderDataPtr& onGrill = Book().orderDataList[3];
    EXPECT_EQ(onGrill->customerData, Record().fixedCustomers.at(0));  // the regular itself
    ASSERT_EQ(Flow().currentConsumers.size(), 2u);
    EXPECT_EQ(Flow().currentConsumers[0]->order, next);
    EXPECT_EQ(Flow().currentConsumers[1]->order, onGrill);
    EXPECT_TRUE(Flow().currentConsumers[1]->isRegular);
    EXPECT_EQ(onGrill->customerRuntime.lock(), Flow().currentConsumers[1]);
    EXPECT_EQ(Flow().timer, 3.25f);

    EXPECT_EQ(Grill().currentMakeOrder, onGrill);
    ASSERT_EQ(Grill().grillFoods.size(), 2u);
    EXPECT_EQ(Grill().grillFoods[0]->frontScore, 40.5f);
    EXPECT_EQ(Grill().grillFoods[1]->backScore, 12.25f);
    EXPECT_EQ(Grill().grillFoods[1]->foodIndex, 1);
    EXPECT_FALSE(Grill().grillFoods[0]->frontFacingFire);
    EXPECT_TRUE(Grill().grillFoods[0]->HasSeason(SeasonType::Cumin, RequestLevel::More));
    EXPECT_EQ(CoalManager::Instance->coalData.currentCoalCount, 7);
    EXPECT_EQ(CoalManager::Instance->coalConsumeTimer, 12.5f);

    const NightSummary summary =
        SummariseNight(Book().orderDataList, SettlementData{}, {.good = 0, .bad = 0});
    EXPECT_EQ(summary.served, 1);
    EXPECT_EQ(summary.perfect, 1);
    EXPECT_EQ(summary.noPay, 1);
}

// A record the running game cannot take whole: the customer of an order of an unknown food is
// gone, and skewers no open order claims go back to their dishes in stock.
TEST_F(StallEveningTest, WhatTheGameCannotTakeBackEndsAsAnEveningsEndLeavesIt) {
    constexpr auto kUnknownFood = static_cast<FoodType>(99);
    auto lot = DishLot(kUnknownFood, 0);
    Record().foodItemCounts = {lot};
    EveningRecord evening;
    evening.openOrders.resize(1);
    evening.openOrders[0].orderId = 1;
    evening.openOrders[0].foodType = kUnknownFood;
    evening.openOrders[0].foodCount = 3;
    evening.grillOrderId = 1;
    evening.grill.resize(3);
    Record().evening = evening;
    stall_evening::Open();
    ASSERT_EQ(Book().orderDataList.size(), 1u);
    EXPECT_TRUE(Book().orderDataList[0]->isHandle);
    EXPECT_TRUE(Flow().currentConsumers.empty());
    EXPECT_TRUE(Grill().grillFoods.empty());
    EXPECT_FALSE(Grill().currentMakeOrder);
    EXPECT_EQ(lot->count, 13);

    evening.grillOrderId = 5;  // names no order: nothing to say which dish they were
    Record().evening = evening;
    stall_evening::Open();
    EXPECT_TRUE(Grill().grillFoods.empty());
    EXPECT_EQ(lot->count, 13);
}

// Leaving for the stall puts the evening into the record, every write keeps it as it stands at
// the moment of the write (the end of a group of changes, not its first save), and 回家 or the
// day's end take it out again: the record is then written without the key, as before.
TEST_F(StallEveningTest, TheRecordHoldsTheEveningFromLeavingForTheStallUntilHome) {
    Store().AddGoodsCount(*GoodsItemManager::Instance->GetDishItem(GoodsId::Coal), 10);
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 60)};
    for (SeasonTimeData& season : Record().seasonTimeDatas)
        season.remainTime = 50;
    Store().Save();
    EXPECT_FALSE(StoredEvening());
    EXPECT_STREQ(ContinueScene(), "Home");

    ASSERT_TRUE(home_day::TryLeaveForStall());
    Store().Save();
    ASSERT_TRUE(StoredEvening());
    EXPECT_EQ((*StoredRecord())["evening"]["hour"], 18);
    EXPECT_STREQ(ContinueScene(), "WorkPlace");

    stall_evening::Open();
    ASSERT_TRUE(CoalManager::Instance->AddCoal());
    EXPECT_EQ((*StoredRecord())["evening"]["coalCount"], 1);
    const OrderDataPtr order = Arrives(NewFace("0号"), FoodType::ChickenWings, 4);
    {
        const auto batch = Store().BatchSaves();
        Store().AddServiceNum();
        Store().Save();
        FinishOrder(order);
    }
    EXPECT_TRUE((*StoredRecord())["evening"]["openOrders"].empty());

    stall_evening::Close();
    EXPECT_FALSE(StoredEvening());
    EXPECT_STREQ(ContinueScene(), "Home");
    Store().Save();
    EXPECT_FALSE(StoredEvening());

    Record().evening = EveningRecord{};
    home_day::ExeAddDay();
    EXPECT_FALSE(StoredEvening());
}

}  // namespace
