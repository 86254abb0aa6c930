// Whole days lived from the home through the automation surface: dishes prepared, an evening at
// the stall, the day's accounts, rest, and the next morning as the saved record holds it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/PlaySteps.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;
using namespace e2e;

// Ten units of chicken wings bought today (2026-05-22, so they keep only until tonight) and no
// dishes yet; the automatic seasoner seasons each order as asked, so serving well is a matter
// of cooking.
void PrepareMorning(const std::string& folder, int money) {
    PrepareEvening(folder, [money](OrderedJson& record) {
        record["money"] = money;
        record["foodItemCounts"] = OrderedJson::array();
        record["goodsCountData"].push_back({{"goodsId", 2},
                                            {"isFoodItem", true},
                                            {"count", 10},
                                            {"expirationDay", 22},
                                            {"expirationMonth", 5},
                                            {"expirationYear", 2026},
                                            {"isExpirate", false},
                                            {"payYearMothDay", 20260522}});
        record["phoneProduct"] = OrderedJson::array({8});
    });
}

// Rest and its fade, through to the next morning.
void RestTillMorning(GameSession& game) {
    Do(game, "click restButton");
    Do(game, "click endToday");
    Do(game, "wait 6");
}

TEST(HomeDay, DishesStallAccountsRestAndTheNextMorning) {
    DataFolder folder;
    PrepareMorning(folder.path, 2000);
    GameSession game(folder.path, {"--seed", "3", "--scene", "Home"});
    Do(game, "frames 2");

    Do(game, "click accompanimentButton");
    EXPECT_EQ(game.Text("DishItemUI/countText"), "100串");
    Do(game, "click saveButton");
    EXPECT_EQ(game.Send("toast")["toast"], "配菜完成");
    EXPECT_EQ(DishesOf(Record(game, "save"), "鸡翅"), 100);
    Do(game, "click DishPanelUI/closeButton");

    Do(game, "click gotoWorkingButton");
    Travel(game, "WorkPlace");
    Do(game, "click AddCoalButton", 8);
    for (int i = 0; i < 40 && Number(game.Text("waitOrderCount")) < 1; ++i)
        Do(game, "wait 0.5");
    Do(game, "click OrderItemUI");
    const int income = Number(game.Text("detailRoot/incomeText"));
    ASSERT_GT(income, 0);
    Do(game, "click RightBottomMeat");
    const Doneness wings = FoodWindows().at("鸡翅");
    CookUntil(game, "frontScoreText", wings.cookedMax + 5);
    Do(game, "click GrillFoodView");
    CookUntil(game, "backScoreText", wings.cookedMax + 5);
    Do(game, "click CookedMeat");
    const int pay = static_cast<int>(income * 1.2);
    const OrderedJson evening = Record(game);
    ASSERT_EQ(evening["money"], 2000 + pay) << "the order was not served perfectly";
    const int maxPower = evening["maxPowerPerDay"].get<int>();

    CloseStallEarly(game);
    Do(game, "click restButton");
    EXPECT_EQ(game.Text("fixedCostText"), "-40");
    EXPECT_EQ(game.Text("purchaseCostText"), "-0");
    EXPECT_EQ(game.Text("salesText"), "+" + std::to_string(pay));
    EXPECT_EQ(game.Text("profitText"), "+" + std::to_string(pay));
    Do(game, "click endToday");
    Do(game, "wait 6");

    const OrderedJson morning = Record(game, "save");
    EXPECT_EQ(morning["money"], 2000 + pay - 40);
    EXPECT_EQ(morning["businessDay"], 2);
    // An evening at the stall raises the maximum by 1 or 2 before the refill.
    const int raised = morning["maxPowerPerDay"].get<int>();
    EXPECT_GE(raised, maxPower + 1);
    EXPECT_LE(raised, maxPower + 2);
    EXPECT_EQ(morning["currentPower"], raised);
    EXPECT_TRUE(morning["foodItemCounts"].empty()) << "tonight's dishes have expired";
    EXPECT_EQ(morning["gameTimeData"]["day"], 23);
    EXPECT_FALSE(morning["isGo"].get<bool>());
    EXPECT_EQ(OperationCount(morning, 3), 1);  // GotoRest

    // The stall opens again: the day's refusal is gone, and only the dishes are missing.
    Do(game, "click gotoWorkingButton");
    EXPECT_EQ(game.Send("toast")["toast"], "没有配菜");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(HomeDay, TheFixedCostIsChargedOnlyWhenTheMoneyCoversIt) {
    // money before, money the next morning
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{41, 1}, {39, 39}}) {
        DataFolder folder;
        PrepareMorning(folder.path, before);
        GameSession game(folder.path, {"--seed", "3", "--scene", "Home"});
        Do(game, "frames 2");
        RestTillMorning(game);
        const OrderedJson morning = Record(game, "save");
        EXPECT_EQ(morning["money"], after) << before;
        EXPECT_EQ(morning["businessDay"], 2) << before;
        // No evening at the stall: the maximum stays, the refill is from it.
        EXPECT_EQ(morning["maxPowerPerDay"], 40) << before;
        EXPECT_EQ(morning["currentPower"], 40) << before;
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
