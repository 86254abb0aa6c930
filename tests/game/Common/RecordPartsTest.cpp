// The parts of the record's manager on a record of their own: no world, no clock, no store.
// What a part needs comes in through its record, its save and its day.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Common/Player/CodesAndProducts.h"
#include "game/Common/Player/CountersAndLogs.h"
#include "game/Common/Player/MoneyAndStamina.h"
#include "game/Common/Player/StockLedger.h"
#include "game/Common/Player/TasksAndAchievements.h"

using namespace game;

namespace {

// A record with a save callback that just counts, standing in for the store. The callback captures
// `this`, so a copied or moved Counted would still count into the object it came from; keep it
// where it was made.
struct Counted {
    UserData record;
    int saves = 0;
    std::function<void()> save = [this] { ++saves; };
};

TEST(RecordParts, TheStockLedgerDatesLotsByItsOwnDayAndTheRecordsRefrigerator) {
    Counted bare;
    bare.record.phoneProduct = {PhoneProductId::RefrigeratorGrade1};
    // The day is handed in as a function, so no clock is needed. The last of May makes the shelf
    // life cross a month: 31 May plus three days is 3 June.
    StockLedger stock(bare.record, bare.save, [] { return CalendarDate{2026, 5, 31}; });
    GoodsItem wings;
    wings.goodsId = GoodsId::ChickenWings;
    wings.isFoodItem = true;
    stock.AddGoodsCount(wings, 2);
    // Two pieces bought together make one lot, with one purchase date and one expiry date.
    ASSERT_EQ(bare.record.goodsCountData.size(), 1u);
    const GoodsCountData& lot = *bare.record.goodsCountData[0];
    EXPECT_EQ(lot.payYearMothDay, 20260531);
    EXPECT_EQ(std::vector({lot.expirationYear, lot.expirationMonth, lot.expirationDay}),
              std::vector({2026, 6, 3}));
    EXPECT_EQ(bare.saves, 1);
}

// Operations with 0 saves change the record and leave saving to their caller: AddMoney does, while
// AddTotalMoney saves by itself. Moving a row from one kind to the other changes what is lost when
// the program ends early.
TEST(RecordParts, EachPartSavesThroughItsCallbackOnlyWhereItSaysSo) {
    // operation -> saves it makes
    const std::pair<std::function<void(Counted&)>, int> cases[] = {
        {[](Counted& c) { MoneyAndStamina(c.record, c.save).AddMoney(5); }, 0},
        {[](Counted& c) { MoneyAndStamina(c.record, c.save).AddTotalMoney(5); }, 1},
        {[](Counted& c) { MoneyAndStamina(c.record, c.save).TryConsumePower(1); }, 0},
        {[](Counted& c) { CountersAndLogs(c.record, c.save).AddServiceNum(); }, 1},
        {[](Counted& c) { CountersAndLogs(c.record, c.save).AddOperationLog({}); }, 0},
        {[](Counted& c) { TasksAndAchievements(c.record, c.save).AddTaskData("t"); }, 1},
        {[](Counted& c) { TasksAndAchievements(c.record, c.save).AddAchievement({}); }, 1},
        {[](Counted& c) { CodesAndProducts(c.record, c.save).addRedeemCode("C"); }, 1},
        {[](Counted& c) { CodesAndProducts(c.record, c.save).SetGiftCodeUsed(true); }, 0},
        {[](Counted& c) {
             CodesAndProducts(c.record, c.save).addPhoneProductId(PhoneProductId::Ebike);
         },
         1},
    };
    int row = 0;
    for (const auto& [operation, saves] : cases) {
        // A fresh record and counter for each row, so neither saves nor state carry over from the
        // row before.
        Counted bare;
        operation(bare);
        EXPECT_EQ(bare.saves, saves) << "row " << row++;
    }
}

}  // namespace
