// The first visit to the market played through the automation surface: the tags, the cart, a
// checkout refused over the budget, paid ones, and the first day's rule for leaving.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/PlaySteps.h"
#include "tests/e2e/RunGame.h"

namespace {

using e2e::Lot;
using e2e::Yuan;
using engine::OrderedJson;

// The prepared evening turned into a first morning: nothing bought yet, no seasoning left,
// 1000 yuan to spend.
void PrepareFirstMorning(const std::string& folder) {
    const auto text = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
    ASSERT_TRUE(text);
    OrderedJson record = *engine::ParseJsonLimited(*text);
    record["money"] = 1000;
    record["businessDay"] = 0;
    record["goodsCountData"] = OrderedJson::array();
    record["foodItemCounts"] = OrderedJson::array();
    for (OrderedJson& seasoning : record["seasonTimeDatas"])
        seasoning["remainTime"] = 0;
    ASSERT_TRUE(engine::WriteFileAtomically(folder + "/prefs.json",
                                            OrderedJson{{"USER_DATA", record.dump()}}.dump()));
}

class MarketVisit : public ::testing::Test {
  protected:
    e2e::DataFolder folder;

    void Do(e2e::GameSession& game, const std::string& command) {
        const OrderedJson answer = game.Send(command);
        ASSERT_TRUE(answer.is_object() && answer.value("ok", false))
            << command << ": " << answer.dump();
    }
    // Leaving is refused with this toast; the player stays.
    void RefusedHome(e2e::GameSession& game, const std::string& toast) {
        Do(game, "wait 4");  // the last toast has gone
        game.Send("sounds");
        Do(game, "click goHomeButton");
        Do(game, "frames 2");
        EXPECT_EQ(game.Send("toast").value("toast", ""), toast);
        EXPECT_NE(game.Send("sounds")["sounds"].dump().find("reject_click"), std::string::npos);
        EXPECT_EQ(game.Send("scene").value("scene", ""), "Market");
    }
    OrderedJson Saved(e2e::GameSession& game) { return game.Send("save")["record"]; }
    void Checkout(e2e::GameSession& game) {
        Do(game, "click checkoutButton");
        Do(game, "frames 1");
    }
};

TEST_F(MarketVisit, AFirstMorningBuysWingsSeasoningAndCoalBeforeGoingHome) {
    PrepareFirstMorning(folder.path);
    e2e::GameSession game(folder.path, {"--seed", "7", "--scene", "Market"});
    Do(game, "frames 3");

    // Tags of the unlocked goods only, in catalogue order; no talk for the first good.
    EXPECT_EQ(game.Text("GoodsUI[0]/goodsName"), "鸡翅");
    EXPECT_EQ(game.Text("GoodsUI[1]/goodsName"), "木炭");
    EXPECT_EQ(game.Text("GoodsUI[2]/goodsName"), "调料包");
    EXPECT_FALSE(game.Send("active GoodsUI[3]").value("active", true));
    EXPECT_FALSE(game.Send("active talkRoot").value("active", true));
    const int wingsPrice = Yuan(game.Text("GoodsUI[0]/currentPriceText"));
    EXPECT_EQ(game.Text("GoodsUI[0]/currentPriceText"), "¥" + std::to_string(wingsPrice) + "/个");
    // Each tag says what a click buys and what it becomes at home; a food's also guesses tonight.
    EXPECT_EQ(game.Text("GoodsUI[0]/unitsText"), "5个 → 50串");
    EXPECT_EQ(game.Text("GoodsUI[1]/unitsText"), "10块");
    EXPECT_EQ(game.Text("GoodsUI[2]/unitsText"), "1包 → 各50次");
    EXPECT_EQ(game.Text("GoodsUI[0]/forecastText").rfind("今晚约 ", 0), 0u);
    EXPECT_FALSE(game.Send("active GoodsUI[1]/forecastText").value("active", true));
    EXPECT_FALSE(game.Send("active CartPanelUI").value("active", true));

    RefusedHome(game, "未购买鸡翅");

    // Forty wings cost more than the budget: the checkout is refused and nothing changes.
    for (int click = 0; click < 8; ++click)
        Do(game, "click GoodsUI[0]");
    EXPECT_EQ(game.Text("CartItemUI/nameText"), "鸡翅 40个");
    EXPECT_EQ(game.Text("CartItemUI/yieldText"), "→ 400串");
    EXPECT_EQ(Yuan(game.Text("remainingBudgetText")), 1000 - 40 * wingsPrice);
    Checkout(game);
    EXPECT_EQ(game.Text("CartItemUI/countText"), "40");
    EXPECT_EQ(Saved(game)["money"], 1000);
    EXPECT_EQ(game.Send("toast")["toast"].dump().find("已付款"), std::string::npos);

    // Down to five, paid: the ledger and the money reach the store together.
    Do(game, "click CartItemUI/deleteButton");
    Do(game, "frames 1");
    EXPECT_FALSE(game.Send("active CartItemUI").value("active", true));
    Do(game, "click GoodsUI[0]");
    Do(game, "frames 1");
    Do(game, "click CartItemUI/plusButton");
    Do(game, "frames 1");
    Do(game, "click CartItemUI/minusButton");
    Do(game, "frames 1");
    EXPECT_EQ(game.Text("totalCountText"), "5");
    EXPECT_EQ(game.Text("totalPriceText"), "￥" + std::to_string(5 * wingsPrice));
    Checkout(game);
    EXPECT_EQ(game.Text("totalCountText"), "0");
    // The checkout says what was paid.
    EXPECT_EQ(game.Send("toast")["toast"],
              "已付款 ￥" + std::to_string(5 * wingsPrice) + "：鸡翅 5个");
    OrderedJson saved = Saved(game);
    EXPECT_EQ(Lot(saved, 2), 5);
    int money = 1000 - 5 * wingsPrice;
    EXPECT_EQ(saved["money"], money);
    EXPECT_EQ(Yuan(game.Text("remainingBudgetText")), money);

    RefusedHome(game, "未购买调料");
    const int packPrice = Yuan(game.Text("GoodsUI[2]/currentPriceText"));
    Do(game, "click GoodsUI[2]");
    Checkout(game);
    saved = Saved(game);
    money -= packPrice;
    EXPECT_EQ(saved["money"], money);  // a cart of packs only is saved too
    for (const OrderedJson& seasoning : saved["seasonTimeDatas"])
        EXPECT_EQ(seasoning["remainTime"], 50);

    RefusedHome(game, "未购买碳");
    const int coalPrice = Yuan(game.Text("GoodsUI[1]/currentPriceText"));
    Do(game, "click GoodsUI[1]");
    Do(game, "click GoodsUI[1]");
    Do(game, "frames 1");
    EXPECT_EQ(game.Text("CartItemUI/nameText"), "木炭 20块");
    EXPECT_EQ(game.Text("CartItemUI/yieldText"), "");
    Checkout(game);
    saved = Saved(game);
    EXPECT_EQ(Lot(saved, 4), 20);
    EXPECT_EQ(saved["money"], money - 20 * coalPrice);

    game.Send("sounds");
    Do(game, "click goHomeButton");
    EXPECT_NE(game.Send("sounds")["sounds"].dump().find("click_success"), std::string::npos);
    e2e::Travel(game, "Home");
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(MarketVisit, TheCartOpensEmptyWithTheWholeMoneyAsBudgetAndAGiftCodeAddsToIt) {
    PrepareFirstMorning(folder.path);
    e2e::GameSession game(folder.path, {"--seed", "7", "--scene", "Market"});
    Do(game, "frames 2");
    Do(game, "click roleButton");
    Do(game, "frames 1");
    EXPECT_TRUE(game.Send("active emptyHint").value("active", false));
    EXPECT_EQ(game.Text("remainingBudgetText"), "￥1000");
    Do(game, "click CartPanelUI/closeButton");
    Do(game, "frames 1");
    EXPECT_FALSE(game.Send("active CartPanelUI").value("active", true));

    // 500 yuan from a gift code in the settings count in the budget and survive the checkout.
    Do(game, "click settingButton");
    Do(game, "frames 1");
    EXPECT_TRUE(game.Send("active SettingPanelUI").value("active", false));
    Do(game, "click giftButton");
    Do(game, "click codeInput");
    Do(game, "type MerciForGame");
    Do(game, "click confirmButton");
    Do(game, "click SettingPanelUI/card/closeButton");
    Do(game, "frames 1");
    EXPECT_FALSE(game.Send("active SettingPanelUI").value("active", true));
    const int coalPrice = Yuan(game.Text("GoodsUI[1]/currentPriceText"));
    Do(game, "click GoodsUI[1]");
    Do(game, "frames 1");
    EXPECT_EQ(Yuan(game.Text("remainingBudgetText")), 1500 - 10 * coalPrice);
    Checkout(game);
    EXPECT_EQ(Saved(game)["money"], 1500 - 10 * coalPrice);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
