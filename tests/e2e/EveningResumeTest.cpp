// An evening at the stall cut short by the game ending goes on from the main menu's 继续游戏,
// and the stall's early-close question leaves the evening as it was.
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/PlaySteps.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;
using namespace e2e;

constexpr int kStartGame = 14;  // the operation whose count shows 继续游戏

// "18:04:30" as seconds since midnight.
int SecondsOfDay(const std::string& time) {
    return std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 +
           std::stoi(time.substr(6, 2));
}

class EveningResume : public ::testing::Test {
  protected:
    e2e::DataFolder folder;

    void SetUp() override {
        PrepareEvening(folder.path, [](OrderedJson& record) {
            record["operationLogs"] =
                OrderedJson::array({{{"_operationType", kStartGame}, {"_operationTime", 1}}});
        });
    }
    GameSession Menu() { return GameSession(folder.path, {"--seed", "4"}); }
    // 继续游戏 once the menu has settled; the scene it opened.
    static std::string Continue(GameSession& game) {
        Do(game, "wait 1");
        EXPECT_EQ(game.Send("scene")["scene"], "StartGame");
        Do(game, "click continueGame");
        Do(game, "frames 2");
        return game.Send("scene")["scene"];
    }
};

// The game is killed with skewers on the grill and customers waiting; 继续游戏 opens the stall
// at the time of the last save with that grill, those orders, that coal, money and stock; the
// evening plays on and, once the player has gone home, 继续游戏 goes home.
TEST_F(EveningResume, AKilledEveningGoesOnAtTheStallAsTheLastSaveLeftIt) {
    OrderedJson stored;
    {
        GameSession game(folder.path, {"--seed", "3", "--scene", "WorkPlace"});
        Do(game, "frames 2");
        Do(game, "click AddCoalButton", 6);
        Do(game, "click OrderItemUI");
        Do(game, "click RightBottomMeat");
        Do(game, "click CuminJar");
        Do(game, "wait 4");
        stored = Record(game, "save");
        game.Kill();
    }
    ASSERT_TRUE(stored.contains("evening"));
    const OrderedJson& evening = stored["evening"];
    // The dishes on the grill left the stock in the write that laid them there.
    ASSERT_FALSE(evening["grill"].empty());
    ASSERT_EQ(evening["grillOrderId"], evening["openOrders"][0]["orderId"]);
    const std::string savedAt =
        fmt::format("{:02}:{:02}:{:02}", evening["hour"].get<int>(), evening["minute"].get<int>(),
                    evening["second"].get<int>());

    GameSession game = Menu();
    ASSERT_EQ(Continue(game), "WorkPlace");
    const OrderedJson clock = game.Send("clock");
    EXPECT_GE(SecondsOfDay(clock["time"]), SecondsOfDay(savedAt));
    EXPECT_LT(SecondsOfDay(clock["time"]), SecondsOfDay(savedAt) + 5);
    EXPECT_EQ(game.Send("count GrillFoodView")["count"], evening["grill"].size());
    EXPECT_EQ(Number(game.Text("waitOrderCount")), int(evening["openOrders"].size()));
    EXPECT_EQ(
        game.Text("detailRoot/titleText"),
        evening["openOrders"][0]["customer"]["customerName"].get<std::string>() + " 订单详情");
    EXPECT_EQ(game.Text("coalText"), std::to_string(evening["coalCount"].get<int>()) + "/20");
    const OrderedJson live = Record(game);
    EXPECT_EQ(live["money"], stored["money"]);
    EXPECT_EQ(live["foodItemCounts"], stored["foodItemCounts"]);
    EXPECT_EQ(live["goodsCountData"], stored["goodsCountData"]);

    Do(game, "click CookedMeat");
    EXPECT_EQ(Record(game, "save")["serviceNum"], 1);
    CloseStallEarly(game);
    EXPECT_FALSE(Record(game, "save").contains("evening"));
    EXPECT_EQ(game.Finish(), 0);

    GameSession again = Menu();
    EXPECT_EQ(Continue(again), "Home");
    EXPECT_EQ(again.Finish(), 0);
}

// The back button at the early-close question closes it and the evening goes on as it was: the
// clock runs again, the orders and the grill are those before the question.
TEST_F(EveningResume, EscapeAtTheEarlyCloseQuestionLeavesTheEveningAsItWas) {
    GameSession game(folder.path, {"--seed", "3", "--scene", "WorkPlace"});
    Do(game, "frames 2");
    Do(game, "click AddCoalButton", 4);
    Do(game, "click OrderItemUI");
    Do(game, "click RightBottomMeat");
    const int orders = Number(game.Text("waitOrderCount"));
    const OrderedJson before = Record(game);

    Do(game, "click goHomeButton");
    ASSERT_TRUE(game.Send("active closeStallConfirmPanel")["active"].get<bool>());
    const std::string asked = game.Send("clock")["time"];
    Do(game, "wait 2");
    EXPECT_EQ(game.Send("clock")["time"], asked);  // held while asking
    Do(game, "key Escape");
    Do(game, "frames 1");
    EXPECT_FALSE(game.Send("active closeStallConfirmPanel")["active"].get<bool>());
    EXPECT_FALSE(game.Send("active nightSummaryPanel")["active"].get<bool>());
    EXPECT_EQ(game.Send("scene")["scene"], "WorkPlace");
    EXPECT_EQ(Number(game.Text("waitOrderCount")), orders);
    EXPECT_EQ(game.Send("count GrillFoodView")["count"], before["evening"]["grill"].size());
    const OrderedJson after = Record(game);
    EXPECT_EQ(after["money"], before["money"]);
    EXPECT_EQ(after["foodItemCounts"], before["foodItemCounts"]);
    Do(game, "wait 2");
    EXPECT_GT(SecondsOfDay(game.Send("clock")["time"]), SecondsOfDay(asked));
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
