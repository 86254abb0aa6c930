// Evenings at the stall played through the automation surface, from a prepared evening record
// (tests/e2e/StallEvening.json: dishes of every food, coal, seasonings, a good reputation).
#include <cmath>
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

// A regular who wants double cumin and some sesame, and only what the plainest stalls sell.
OrderedJson Regular() {
    return {{"customerType", 1},
            {"customerName", "熟客"},
            {"minSatisfaction", 50},
            {"maxProfitRate", 149},
            {"requests", OrderedJson::array({{{"seasonType", 0}, {"level", 2}},
                                             {{"seasonType", 3}, {"level", 1}}})},
            {"reviewNum", 3},
            {"lastVisitDay", -1},
            {"consumerLevel", 0}};
}

// The stall with customers at its counter, driven step by step.
class StallEvening : public ::testing::Test {
  protected:
    e2e::DataFolder folder;

    // The detail panel's "鸡翅 x7" as the food's name and the count.
    static std::pair<std::string, int> OrderedFood(e2e::GameSession& game) {
        const std::string text = game.Text("detailRoot/foodText");
        const auto cut = text.rfind(" x");
        if (cut == std::string::npos) return {text, 0};
        return {text.substr(0, cut), Number(text.substr(cut + 2))};
    }
};

TEST_F(StallEvening, APerfectlyMadeOrderForTheRegularPaysMoreAndIsSaved) {
    PrepareEvening(folder.path, [](OrderedJson& record) {
        record["fixedCustomers"] = OrderedJson::array({Regular()});
    });
    e2e::GameSession game(folder.path, {"--seed", "3", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    ASSERT_GE(Number(game.Text("waitOrderCount")), 1);
    // Regulars come first: the first row is the regular's.
    EXPECT_EQ(game.Text("OrderItemUI/tableText"), "熟客");

    Do(game, "click AddCoalButton", 8);
    EXPECT_EQ(game.Text("coalText"), "8/20");
    EXPECT_EQ(game.Text("fireText"), "中火");

    Do(game, "click OrderItemUI");
    EXPECT_EQ(game.Text("detailRoot/titleText"), "熟客 订单详情");
    const auto [food, count] = OrderedFood(game);
    const int income = Number(game.Text("detailRoot/incomeText"));
    const Doneness window = FoodWindows().at(food);
    ASSERT_GT(count, 0);

    Do(game, "click RightBottomMeat");
    EXPECT_TRUE(game.Send("active CookedMeat").value("active", false));
    // What the regular asks: cumin twice, sesame once.
    Do(game, "click CuminJar", 2);
    Do(game, "click SesameJar");

    // The front cooks on the coals; turn the skewers once it is done, then cook the back.
    const int frontAtFlip = CookUntil(game, "frontScoreText", window.cookedMax + 5);
    EXPECT_LT(frontAtFlip, window.burnedMin);
    Do(game, "click GrillFoodView");
    CookUntil(game, "backScoreText", window.cookedMax + 5);
    EXPECT_LT(Number(game.Text("frontScoreTextBadge/frontScoreText")), window.burnedMin);
    game.Send("sounds");

    Do(game, "click CookedMeat");
    const OrderedJson sounds = game.Send("sounds")["sounds"];
    EXPECT_TRUE(Contains(sounds, "perfect")) << sounds.dump();
    EXPECT_FALSE(game.Send("active CookedMeat").value("active", true));

    const int pay = static_cast<int>(income * 1.2);
    const OrderedJson live = Record(game);
    EXPECT_EQ(live["money"], 2000 + pay);
    EXPECT_EQ(live["totalIncome"], pay);
    EXPECT_EQ(live["serviceNum"], 1);
    EXPECT_EQ(live["badReviewNum"], 0);
    EXPECT_GE(live["goodReviewNum"].get<int>(), 60);  // a good review by chance
    EXPECT_EQ(live["currentPower"], 40 - 8 - 1);      // the coal and the one flip
    EXPECT_EQ(DishesOf(live, food), 30 - count);
    EXPECT_EQ(OperationCount(live, 7), 8);   // AddCoal
    EXPECT_EQ(OperationCount(live, 9), 1);   // OpenOrderItem
    EXPECT_EQ(OperationCount(live, 10), 3);  // UseSeason
    EXPECT_EQ(OperationCount(live, 11), 1);  // ClickPlate
    EXPECT_EQ(OperationCount(live, 12), 1);  // OrderReady
    EXPECT_EQ(OperationCount(live, 13), 1);  // PerfectOrder
    EXPECT_EQ(live["seasonTimeDatas"][0]["remainTime"], 48);
    EXPECT_EQ(live["seasonTimeDatas"][3]["remainTime"], 49);

    // The serve saved: what the pay and the count wrote is on disk.
    const OrderedJson saved = Record(game, "save");
    EXPECT_EQ(saved["money"], 2000 + pay);
    EXPECT_EQ(saved["totalIncome"], pay);
    EXPECT_EQ(saved["serviceNum"], 1);
    EXPECT_EQ(DishesOf(saved, food), 30 - count);
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(StallEvening, ABurnedSkewerEarnsABadReviewAndNoPay) {
    PrepareEvening(folder.path);
    e2e::GameSession game(folder.path, {"--seed", "10", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    Do(game, "click AddCoalButton", 20);
    EXPECT_EQ(game.Text("fireText"), "大火");
    Do(game, "click OrderItemUI");
    const auto [food, count] = OrderedFood(game);
    Do(game, "click RightBottomMeat");
    CookUntil(game, "frontScoreText", FoodWindows().at(food).burnedMin + 10);
    game.Send("sounds");

    Do(game, "click CookedMeat");
    EXPECT_TRUE(Contains(game.Send("sounds")["sounds"], "hule"));
    const OrderedJson live = Record(game);
    EXPECT_EQ(live["money"], 2000);
    EXPECT_EQ(live["totalIncome"], 0);
    EXPECT_EQ(live["badReviewNum"], 1);
    EXPECT_EQ(live["goodReviewNum"], 60);
    EXPECT_EQ(live["serviceNum"], 1);
    EXPECT_EQ(OperationCount(live, 12), 1);  // OrderReady
    EXPECT_EQ(OperationCount(live, 13), 0);  // no PerfectOrder
    // The bad review scrolls across the stall, naming the food.
    EXPECT_TRUE(game.Send("active reviewBand").value("active", false));
    EXPECT_NE(game.Text("reviewText").find(food), std::string::npos) << game.Text("reviewText");
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(StallEvening, At0200ThePlayerGoesHomeTheNextDay) {
    PrepareEvening(folder.path);
    e2e::GameSession game(folder.path, {"--seed", "10", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    ASSERT_EQ(game.Send("clock")["time"], "18:00:00");
    // The evening skipped to just before midnight: 6 game seconds pass per real second.
    EXPECT_EQ(game.Send("clock set 23:59:40")["time"], "23:59:40");
    Do(game, "wait 5");
    EXPECT_EQ(game.Send("clock")["date"], "2026-05-23");
    EXPECT_EQ(game.Send("clock set 01:59:30")["time"], "01:59:30");
    Do(game, "wait 4");
    EXPECT_EQ(game.Send("scene")["scene"], "WorkPlace");
    Do(game, "wait 6");
    EXPECT_EQ(game.Send("scene")["scene"], "Home");
    EXPECT_EQ(game.Finish(), 0);
}

// Same seed, same inputs, same game: an evening of a perfect serve, a wave of newcomers and a
// burned serve, played twice from the same record, ends with the same live and saved records.
TEST(StallReplay, TheSameScriptWithTheSameSeedSavesTheSameRecord) {
    std::vector<std::string> script(1, "frames 2");
    script.insert(script.end(), 8, "click AddCoalButton");  // a medium fire
    for (const char* line : {"click OrderItemUI",
                             "click RightBottomMeat",
                             "click CuminJar",
                             "click CuminJar",
                             "click SesameJar",
                             "wait 7",
                             "click GrillFoodView",
                             "wait 7",
                             "click CookedMeat",
                             "wait 150",
                             "click AddCoalButton",
                             "click AddCoalButton",
                             "click OrderItemUI",
                             "click RightBottomMeat",
                             "click ChiliJar",
                             "wait 20",
                             "click CookedMeat",
                             "wait 60",
                             "state",
                             "save"})
        script.push_back(line);
    std::vector<OrderedJson> live, saved;
    for (int run = 0; run < 2; ++run) {
        e2e::DataFolder folder;
        PrepareEvening(folder.path, [](OrderedJson& record) {
            record["fixedCustomers"] = OrderedJson::array({Regular()});
        });
        const e2e::Run played =
            e2e::RunGame(folder.path, script,
                         {"--seed", "3", "--now", "2026-05-22 20:00:00", "--scene", "WorkPlace"});
        ASSERT_EQ(played.exitCode, 0);
        ASSERT_EQ(played.lines.size(), script.size());
        live.push_back(played.lines[script.size() - 2]["record"]);
        saved.push_back(played.lines.back()["record"]);
    }
    EXPECT_GT(saved[0]["money"].get<int>(), 2000);  // the perfect serve paid and saved
    EXPECT_EQ(live[0]["serviceNum"], 2);
    EXPECT_EQ(live[0]["badReviewNum"], 1);  // the second skewer burned
    EXPECT_EQ(live[0], live[1]);
    EXPECT_EQ(saved[0], saved[1]);
}

}  // namespace
