// Evenings at the stall played through the automation surface, from a prepared evening record
// (tests/e2e/StallEvening.json: dishes of every food, coal, seasonings, a good reputation).
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/StoreWrites.h"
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

    // A "鸡翅 x7" label (the detail panel's by default) as the food's name and the count.
    static std::pair<std::string, int> OrderedFood(
        e2e::GameSession& game, const std::string& label = "detailRoot/foodText") {
        const std::string text = game.Text(label);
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

    StoreWrites writes(folder.path, "prefs.json");
    Do(game, "click AddCoalButton", 8);
    EXPECT_EQ(writes.Take(), 8) << "a coal added is one write";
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

    writes.Take();
    Do(game, "click CookedMeat");
    EXPECT_EQ(writes.Take(), 1) << "a serve, its pay and its perfect mark are one write";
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

    // The serve answers: the word and the pay rise from the customer, who smiles while leaving,
    // and coins fly to the money counter; all of it gone two seconds later.
    EXPECT_EQ(game.Text("serveChip/serveWord"), "完美");
    EXPECT_EQ(game.Text("serveChip/servePay"), "+¥" + std::to_string(pay));
    EXPECT_EQ(game.Text("LeavingConsumerUI/dialogText"), "太香了！下次还来");
    EXPECT_TRUE(game.Send("active LeavingConsumerUI/reactionFace").value("active", false));
    Do(game, "frames 10");
    EXPECT_TRUE(game.Send("active ServeAnswerUI/coin").value("active", false));
    Do(game, "wait 2");
    for (const char* gone : {"serveChip", "ServeAnswerUI/coin", "LeavingConsumerUI"})
        EXPECT_FALSE(game.Send(std::string("active ") + gone).value("active", true)) << gone;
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

    // The serve answers with the fault and no pay, and the leaving customer's bubble shakes.
    EXPECT_EQ(game.Text("serveChip/serveWord"), "一面焦了");
    EXPECT_EQ(game.Text("serveChip/servePay"), "没给钱");
    EXPECT_EQ(game.Text("LeavingConsumerUI/dialogText"), "有一面烤焦了……");
    EXPECT_FALSE(game.Send("active ServeAnswerUI/coin").value("active", true));
    std::set<double> bubbleAt;
    for (int frame = 0; frame < 6; ++frame) {
        bubbleAt.insert(
            game.Send("tree LeavingConsumerUI/dialogIcon")["tree"]["rect"]["x"].get<double>());
        Do(game, "frames 2");
    }
    EXPECT_GE(bubbleAt.size(), 3u);
    EXPECT_EQ(game.Finish(), 0);
}

// The screen never shows one order while another is judged: the detail shows the first order
// at once and the grill's while it cooks; a row picked meanwhile waits as the next one and is
// shown once the grill's order is served.
TEST_F(StallEvening, TheDetailShowsTheOrderOnTheGrillAndAPickedRowComesNext) {
    PrepareEvening(folder.path);
    e2e::GameSession game(folder.path, {"--seed", "10", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    ASSERT_GE(Number(game.Text("waitOrderCount")), 3);
    const std::string first = game.Text("OrderItemUI[0]/tableText");
    const std::string picked = game.Text("OrderItemUI[2]/tableText");
    EXPECT_EQ(game.Text("detailRoot/titleText"), first + " 订单详情");

    Do(game, "click AddCoalButton", 8);
    Do(game, "click RightBottomMeat");
    Do(game, "frames 1");
    EXPECT_EQ(game.Text("OrderItemUI[0]/stateText"), "在烤");
    Do(game, "click OrderItemUI[2]");
    EXPECT_EQ(game.Send("toast")["toast"], "已排为下一单");
    Do(game, "frames 1");
    EXPECT_EQ(game.Text("detailRoot/titleText"), first + " 订单详情");
    EXPECT_EQ(game.Text("OrderItemUI[2]/stateText"), "下一单");

    Do(game, "click CookedMeat");  // raw, but served: the order is done
    Do(game, "frames 2");
    EXPECT_EQ(game.Text("detailRoot/titleText"), picked + " 订单详情");
    EXPECT_EQ(game.Finish(), 0);
}

// The first evening's steps and its first order agree: following the hints, oil, cumin, chili
// and sesame once each, earns a perfect serve.
TEST_F(StallEvening, FollowingTheFirstEveningsStepsServesItsFirstOrderPerfectly) {
    PrepareEvening(folder.path, [](OrderedJson& record) { record["businessDay"] = 0; });
    e2e::GameSession game(folder.path, {"--seed", "10", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    Do(game, "key Escape");  // the rules pager of the first evening
    Do(game, "wait 0.5");
    EXPECT_EQ(game.Text("hintText"), "点击【添加碳】添加木炭。");
    Do(game, "click AddCoalButton", 8);
    // The first order, the one the plate lays on the grill.
    const auto [food, count] = OrderedFood(game, "OrderItemUI/foodText");
    const Doneness window = FoodWindows().at(food);
    // Each step's element, in the order the hints point at them.
    for (const char* step :
         {"RightBottomMeat", "BrushOilButton", "CuminJar", "ChiliJar", "SesameJar"}) {
        Do(game, std::string("click ") + step);
        Do(game, "frames 2");
    }
    EXPECT_EQ(game.Text("hintText"), "当颜色变深时，点击肉串翻面。");
    CookUntil(game, "frontScoreText", window.cookedMax + 5);
    Do(game, "click GrillFoodView");
    CookUntil(game, "backScoreText", window.cookedMax + 5);
    game.Send("sounds");
    Do(game, "click CookedMeat");
    const OrderedJson sounds = game.Send("sounds")["sounds"];
    EXPECT_TRUE(Contains(sounds, "perfect")) << sounds.dump();
    EXPECT_FALSE(Contains(sounds, "seasonerror")) << sounds.dump();
    EXPECT_GT(Record(game)["money"].get<int>(), 2000);
    EXPECT_EQ(game.Finish(), 0);
}

// Too few of the wished seasonings still pays nothing, but the player hears the seasoning
// error and reads the customer's complaint; the stall's reviews are not counted against it.
TEST_F(StallEvening, AnOrderServedShortOfItsSeasoningsSaysWhyItPaidNothing) {
    PrepareEvening(folder.path, [](OrderedJson& record) {
        OrderedJson plain = Regular();
        plain["requests"] = OrderedJson::array(
            {{{"seasonType", 0}, {"level", 1}}, {{"seasonType", 3}, {"level", 1}}});
        record["fixedCustomers"] = OrderedJson::array({plain});
    });
    e2e::GameSession game(folder.path, {"--seed", "3", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    Do(game, "click AddCoalButton", 8);
    Do(game, "click OrderItemUI");
    ASSERT_EQ(game.Text("OrderItemUI/tableText"), "熟客");
    const auto [food, count] = OrderedFood(game);
    const Doneness window = FoodWindows().at(food);
    Do(game, "click RightBottomMeat");
    Do(game, "click CuminJar");  // sesame was wished for too
    CookUntil(game, "frontScoreText", window.cookedMax + 5);
    Do(game, "click GrillFoodView");
    CookUntil(game, "backScoreText", window.cookedMax + 5);
    game.Send("sounds");
    Do(game, "click CookedMeat");
    EXPECT_TRUE(Contains(game.Send("sounds")["sounds"], "seasonerror"));
    EXPECT_TRUE(game.Send("active reviewBand").value("active", false));
    const std::string review = game.Text("reviewText");
    EXPECT_NE(review.find(food), std::string::npos) << review;
    EXPECT_NE(review.find("料"), std::string::npos) << review;
    EXPECT_EQ(game.Text("serveChip/serveWord"), "调料不够");
    EXPECT_EQ(game.Text("serveChip/servePay"), "没给钱");
    const OrderedJson live = Record(game);
    EXPECT_EQ(live["money"], 2000);
    EXPECT_EQ(live["badReviewNum"], 0);
    EXPECT_EQ(game.Finish(), 0);
}

// While the settings panel holds the stall still, each message still shows and goes: the answer
// to a wrong gift code, then the next one.
TEST_F(StallEvening, MessagesComeAndGoWhileTheSettingsPanelHoldsTheStallStill) {
    PrepareEvening(folder.path);
    e2e::GameSession game(folder.path, {"--seed", "10", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    Do(game, "click settingButton");
    Do(game, "click giftButton");
    Do(game, "click codeInput");
    Do(game, "type NOSUCHCODE");
    Do(game, "click confirmButton");
    EXPECT_EQ(game.Send("toast")["toast"], "兑换码不存在");
    Do(game, "wait 3.5");
    EXPECT_TRUE(game.Send("toast")["toast"].is_null());
    Do(game, "click confirmButton");
    EXPECT_EQ(game.Send("toast")["toast"], "兑换码不存在");
    EXPECT_TRUE(game.Send("clock")["stopped"].get<bool>());
    EXPECT_EQ(game.Finish(), 0);
}

// The rules pager lets the player out from any page: its rules button and the back button
// close it; the back button closes the topmost panel and does nothing with none open.
TEST_F(StallEvening, TheRulesPagerAndEveryPanelCloseWithTheBackButton) {
    PrepareEvening(folder.path, [](OrderedJson& record) { record["businessDay"] = 0; });
    e2e::GameSession game(folder.path, {"--seed", "10", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    auto shown = [&](const std::string& path) {
        return game.Send("active " + path).value("active", false);
    };
    ASSERT_TRUE(shown("TutorialPager"));
    ASSERT_TRUE(shown("TutorialPager/page1"));
    EXPECT_FALSE(shown("TutorialPager/closeBtn"));  // it waits for the last page
    Do(game, "click baseRule");
    Do(game, "wait 0.5");
    EXPECT_FALSE(shown("TutorialPager"));
    Do(game, "click baseRule");
    Do(game, "click TutorialPager/rightBtn");
    Do(game, "key Escape");
    Do(game, "wait 0.5");
    EXPECT_FALSE(shown("TutorialPager"));

    // Panels over panels close one at a time, from the top.
    Do(game, "click settingButton");
    Do(game, "click giftButton");
    Do(game, "key Escape");
    EXPECT_FALSE(shown("RedeemCodePanel"));
    EXPECT_TRUE(shown("SettingPanelUI"));
    Do(game, "key Escape");
    EXPECT_FALSE(shown("SettingPanelUI"));
    EXPECT_FALSE(game.Send("clock")["stopped"].get<bool>());  // the stall runs on
    Do(game, "click cookButton");
    Do(game, "key Escape");
    EXPECT_FALSE(shown("CookBookPanel"));

    // Nothing open: the evening goes on where it is.
    Do(game, "key Escape");
    EXPECT_EQ(game.Send("scene")["scene"], "WorkPlace");
    EXPECT_TRUE(shown("stallButtons"));
    EXPECT_EQ(game.Finish(), 0);
}

// After midnight the bars of the orders taken in the evening stay where they were: full, since
// their time ran out before 00:00.
TEST_F(StallEvening, OrderBarsStayFullAfterMidnight) {
    PrepareEvening(folder.path);
    e2e::GameSession game(folder.path, {"--seed", "10", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    ASSERT_GE(Number(game.Text("waitOrderCount")), 1);
    // The share of a row's bar its fill covers, from the boxes the screen draws.
    auto filled = [&](int row) {
        const OrderedJson bar =
            game.Send("tree OrderItemUI[" + std::to_string(row) + "]/progressBar")["tree"];
        for (const OrderedJson& part : bar["children"])
            if (part["name"] == "fill")
                return part["rect"]["w"].get<double>() / bar["rect"]["w"].get<double>();
        return -1.0;
    };
    EXPECT_NEAR(filled(0), 0.0, 0.02);
    Do(game, "clock set 23:59:00");
    Do(game, "frames 2");
    EXPECT_NEAR(filled(0), 1.0, 0.02);
    Do(game, "clock set 00:10:00");
    Do(game, "frames 2");
    for (int row = 0; row < Number(game.Text("waitOrderCount")); ++row)
        EXPECT_NEAR(filled(row), 1.0, 0.02) << row;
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
    LeaveAfterSummary(game);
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
        live.push_back(played.Answer("state")["record"]);
        saved.push_back(played.Answer("save")["record"]);
    }
    EXPECT_GT(saved[0]["money"].get<int>(), 2000);  // the perfect serve paid and saved
    EXPECT_EQ(live[0]["serviceNum"], 2);
    EXPECT_EQ(live[0]["badReviewNum"], 1);  // the second skewer burned
    EXPECT_EQ(live[0], live[1]);
    EXPECT_EQ(saved[0], saved[1]);
}

// "18:04:30" as seconds since midnight.
int SecondsOfDay(const OrderedJson& time) {
    const std::string text = time.get<std::string>();
    return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 +
           std::stoi(text.substr(6, 2));
}

// The evening at x1, x2 and x4 is the same evening: the same taps at the same game times (a
// tap's frame at x4 runs four steps, so the slower runs follow it with the frames that make
// them up) save the same record.
TEST(StallSpeed, TheSameEveningAtAnySpeedSavesTheSameRecord) {
    // A command and, for a wait, its seconds at x1.
    struct Line {
        std::string command;
        double seconds = 0.0;
    };
    std::vector<Line> lines(8, {"click AddCoalButton"});
    for (const char* click : {"click OrderItemUI", "click RightBottomMeat", "click CuminJar",
                              "click CuminJar", "click SesameJar"})
        lines.push_back({click});
    for (const Line& line : std::vector<Line>{{"wait", 7},
                                              {"click GrillFoodView"},
                                              {"wait", 7},
                                              {"click CookedMeat"},
                                              {"wait", 150},
                                              {"click AddCoalButton"},
                                              {"click OrderItemUI"},
                                              {"click RightBottomMeat"},
                                              {"click ChiliJar"},
                                              {"wait", 20},
                                              {"click CookedMeat"},
                                              {"wait", 60}})
        lines.push_back(line);
    constexpr int kFastest = 4;
    std::vector<OrderedJson> saved;
    for (const int speed : {1, 2, kFastest}) {
        SCOPED_TRACE(speed);
        const int catchUp = kFastest / speed - 1;
        std::vector<std::string> script{"frames " + std::to_string(2 * kFastest / speed), "clock"};
        for (const Line& line : lines) {
            if (line.command == "wait") {
                script.push_back("frames " +
                                 std::to_string(std::lround(line.seconds * 60 / speed)));
                continue;
            }
            script.push_back(line.command);
            if (catchUp > 0) script.push_back("frames " + std::to_string(catchUp));
        }
        script.push_back("save");
        e2e::DataFolder folder;
        PrepareEvening(folder.path, [](OrderedJson& record) {
            record["fixedCustomers"] = OrderedJson::array({Regular()});
        });
        OrderedJson prefs = ReadJsonFile(folder.path + "/prefs.json");
        prefs["STALL_SPEED"] = speed;
        ASSERT_TRUE(engine::WriteFileAtomically(folder.path + "/prefs.json", prefs.dump()));
        const e2e::Run played =
            e2e::RunGame(folder.path, script,
                         {"--seed", "3", "--now", "2026-05-22 20:00:00", "--scene", "WorkPlace"});
        ASSERT_EQ(played.exitCode, 0);
        ASSERT_EQ(played.lines.size(), script.size());
        EXPECT_EQ(played.lines[1]["timeScale"], 6.0 * speed);
        saved.push_back(played.lines.back()["record"]);
    }
    EXPECT_EQ(saved[0]["serviceNum"], 2);
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_EQ(saved[0], saved[2]);
}

// The speed button cycles x1, x2, x4; a pause keeps the speed, and the next start begins at it.
TEST(StallSpeed, TheButtonCyclesTheSpeedAPauseKeepsItAndTheNextStartBeginsAtIt) {
    e2e::DataFolder folder;
    PrepareEvening(folder.path);
    {
        e2e::GameSession game(folder.path, {"--seed", "1", "--scene", "WorkPlace"});
        Do(game, "frames 2");
        // Label and game seconds a real second after each press.
        const std::pair<const char*, double> cycle[] = {
            {"×2", 12}, {"×4", 24}, {"×1", 6}, {"×2", 12}};
        EXPECT_EQ(game.Text("speedButton/speedText"), "×1");
        EXPECT_EQ(game.Send("clock")["timeScale"], 6.0);
        for (const auto& [label, rate] : cycle) {
            Do(game, "click speedButton");
            EXPECT_EQ(game.Text("speedButton/speedText"), label);
            EXPECT_EQ(game.Send("clock")["timeScale"], rate);
        }
        Do(game, "click speedButton");  // x4
        Do(game, "click settingButton");
        Do(game, "frames 2");
        Do(game, "click SettingPanelUI/closeButton");
        EXPECT_EQ(game.Send("clock")["timeScale"], 24.0);
        Do(game, "click goHomeButton");
        Do(game, "click closeStallConfirmPanel/cancelButton");
        EXPECT_EQ(game.Send("clock")["timeScale"], 24.0);
        // Ten real seconds are four minutes of the evening.
        const int before = SecondsOfDay(game.Send("clock")["time"]);
        Do(game, "wait 10");
        EXPECT_EQ(SecondsOfDay(game.Send("clock")["time"]) - before, 240);
        EXPECT_EQ(game.Finish(), 0);
    }
    e2e::GameSession again(folder.path, {"--seed", "1", "--scene", "WorkPlace"});
    Do(again, "frames 2");
    EXPECT_EQ(again.Text("speedButton/speedText"), "×4");
    EXPECT_EQ(again.Send("clock")["timeScale"], 24.0);
    EXPECT_EQ(again.Finish(), 0);
}

}  // namespace
