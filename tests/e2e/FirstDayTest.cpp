// A player's way in through the main menu, played through the automation surface: a new player
// through the opening story and the whole first day, a returning player's continue, and the
// restart over a saved game.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/PlaySteps.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;
using namespace e2e;

// Operation types and goods as the record stores them.
constexpr int kGotoMarket = 1;
constexpr int kGotoWork = 2;
constexpr int kStartGame = 14;
constexpr int kChickenWings = 2;
constexpr int kCoal = 4;
constexpr int kRedChiliPowder = 6;

constexpr int kOpeningStoryBubbles = 5;
constexpr int kIntroductionBubbles = 6;
constexpr int kFirstTalkLines = 5;

int UsesLeft(const OrderedJson& record, int seasonType) {
    for (const OrderedJson& season : record["seasonTimeDatas"])
        if (season["seasonType"] == seasonType) return season["remainTime"].get<int>();
    return -1;
}

bool Active(GameSession& game, const std::string& path) {
    return game.Send("active " + path).value("active", false);
}

std::string Scene(GameSession& game) {
    return game.Send("scene").value("scene", "");
}

// A story clicked through to its last bubble and once more to leave it.
void ReadStory(GameSession& game, const std::string& story, int bubbles) {
    ASSERT_EQ(Scene(game), story);
    EXPECT_FALSE(Active(game, "bubble"));
    for (int click = 1; click <= bubbles; ++click) {
        Do(game, "click DialogueManager");
        ASSERT_EQ(Scene(game), story) << click;
        EXPECT_TRUE(Active(game, "bubble")) << click;
    }
    Do(game, "click DialogueManager");
    Do(game, "frames 2");
}

// Leaving the market is refused with this toast; the player stays.
void RefusedHome(GameSession& game, const std::string& toast) {
    Do(game, "wait 4");  // the last toast has gone
    Do(game, "click goHomeButton");
    EXPECT_EQ(game.Send("toast").value("toast", ""), toast);
    EXPECT_EQ(Scene(game), "Market");
}

class FirstDay : public ::testing::Test {
  protected:
    DataFolder folder;

    GameSession OpenMenu() {
        return GameSession(folder.path, {"--seed", "5", "--now", "2026-06-01 09:00:00"});
    }
    // The menu once its buttons have slid in.
    static void MenuSettled(GameSession& game) {
        Do(game, "wait 1");
        ASSERT_EQ(Scene(game), "StartGame");
    }
    // A started game, left with more money than a fresh one and days behind it.
    void PlayedBefore() {
        GameSession game = OpenMenu();
        MenuSettled(game);
        Do(game, "click startGame");
        Do(game, "frames 2");
        Do(game, "click skipButton");
        Do(game, "frames 2");
        ASSERT_EQ(Scene(game), "Home");
        ASSERT_EQ(game.Finish(), 0);
        const std::string prefsFile = folder.path + "/prefs.json";
        OrderedJson prefs = ReadJsonFile(prefsFile);
        OrderedJson record = *engine::ParseJsonLimited(prefs["USER_DATA"].get<std::string>());
        record["money"] = 5555;
        record["businessDay"] = 3;
        prefs["USER_DATA"] = record.dump();
        ASSERT_TRUE(engine::WriteFileAtomically(prefsFile, prefs.dump()));
    }
};

TEST_F(FirstDay, ANewPlayerLivesTheFirstDayFromTheMenuToTheWayHomeFromTheStall) {
    GameSession game = OpenMenu();
    MenuSettled(game);
    EXPECT_FALSE(Active(game, "continueGame"));
    EXPECT_FALSE(Active(game, "returnGame"));
    EXPECT_TRUE(Record(game, "save").is_null());

    // New game: a started record on disk, then the opening story with the overheard talk.
    Do(game, "click startGame");
    Do(game, "frames 2");
    OrderedJson saved = Record(game, "save");
    EXPECT_EQ(OperationCount(saved, kStartGame), 1);
    EXPECT_EQ(saved["businessDay"], 0);
    const int money = saved["money"].get<int>();
    ReadStory(game, "StoryBackground", kOpeningStoryBubbles);
    ASSERT_EQ(Scene(game), "Home");

    // To the market through its passage, five stamina spent.
    const int stamina = Record(game)["currentPower"].get<int>();
    Do(game, "click gotoMarketButton");
    Travel(game, "Market");
    OrderedJson live = Record(game);
    EXPECT_EQ(live["currentPower"], stamina - 5);
    EXPECT_EQ(OperationCount(live, kGotoMarket), 1);

    // The shopkeeper greets a new face once, one line a click.
    ASSERT_TRUE(Active(game, "talkRoot"));
    Do(game, "click talkRoot/backdrop", kFirstTalkLines);
    EXPECT_FALSE(Active(game, "talkRoot"));
    EXPECT_EQ(game.Text("GoodsUI[0]/goodsName"), "鸡翅");
    EXPECT_EQ(game.Text("GoodsUI[1]/goodsName"), "木炭");
    EXPECT_EQ(game.Text("GoodsUI[2]/goodsName"), "调料包");
    EXPECT_FALSE(Active(game, "GoodsUI[3]"));
    RefusedHome(game, "未购买鸡翅");

    // Eighty wings are over the budget: refused, nothing paid.
    const int wingsPrice = Yuan(game.Text("GoodsUI[0]/currentPriceText"));
    Do(game, "click GoodsUI[0]", 16);
    EXPECT_EQ(game.Text("CartItemUI/nameText"), "鸡翅 80个");
    EXPECT_EQ(Yuan(game.Text("remainingBudgetText")), money - 80 * wingsPrice);
    Do(game, "click checkoutButton");
    EXPECT_EQ(game.Text("CartItemUI/countText"), "80");
    EXPECT_EQ(Record(game, "save")["money"], money);

    // Ten wings paid first; the leaving rule then asks for the seasoning, then the coal.
    Do(game, "click CartItemUI/deleteButton");
    Do(game, "frames 1");
    Do(game, "click GoodsUI[0]", 2);
    Do(game, "click checkoutButton");
    RefusedHome(game, "未购买调料");
    const int packPrice = Yuan(game.Text("GoodsUI[2]/currentPriceText"));
    Do(game, "click GoodsUI[2]");
    Do(game, "click checkoutButton");
    RefusedHome(game, "未购买碳");
    const int coalPrice = Yuan(game.Text("GoodsUI[1]/currentPriceText"));
    Do(game, "click GoodsUI[1]", 2);
    Do(game, "click checkoutButton");
    saved = Record(game, "save");
    EXPECT_EQ(Lot(saved, kChickenWings), 10);
    EXPECT_EQ(Lot(saved, kCoal), 20);
    EXPECT_EQ(UsesLeft(saved, kRedChiliPowder), 50);
    const int spent = 10 * wingsPrice + packPrice + 20 * coalPrice;
    EXPECT_EQ(saved["money"], money - spent);

    // Home through the passage from the market; the wings become a hundred priced servings.
    Do(game, "click goHomeButton");
    Travel(game, "Home");
    Do(game, "click accompanimentButton");
    EXPECT_EQ(game.Text("DishItemUI/countText"), "100串");
    Do(game, "click saveButton");
    Do(game, "click DishPanelUI/closeButton");
    saved = Record(game, "save");
    EXPECT_EQ(DishesOf(saved, "鸡翅"), 100);
    EXPECT_EQ(Lot(saved, kChickenWings), 0);

    // The first evening: the neighbour's introduction, then the stall at 18:00.
    Do(game, "click gotoWorkingButton");
    Do(game, "frames 2");
    ReadStory(game, "GameIntroduction", kIntroductionBubbles);
    ASSERT_EQ(Scene(game), "WorkPlace");
    EXPECT_EQ(game.Send("clock")["time"].get<std::string>().substr(0, 5), "18:00");
    live = Record(game);
    EXPECT_TRUE(live["isGo"].get<bool>());
    EXPECT_EQ(OperationCount(live, kGotoWork), 1);

    // At 02:00 the stall closes and the player walks home past the night's summary.
    Do(game, "clock set 01:59:58");
    Do(game, "wait 1");
    LeaveAfterSummary(game);
    EXPECT_EQ(DishesOf(Record(game), "鸡翅"), 100);
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(FirstDay, AReturningPlayerContinuesTheSavedGame) {
    PlayedBefore();
    GameSession game = OpenMenu();
    MenuSettled(game);
    ASSERT_TRUE(Active(game, "continueGame"));
    Do(game, "click continueGame");
    Do(game, "frames 2");
    EXPECT_EQ(Scene(game), "Home");
    const OrderedJson live = Record(game);
    EXPECT_EQ(live["money"], 5555);
    EXPECT_EQ(live["businessDay"], 3);
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(FirstDay, ARestartOverASavedGameAsksFirstAndThenStartsFreshAtHome) {
    PlayedBefore();
    GameSession game = OpenMenu();
    MenuSettled(game);
    Do(game, "click startGame");
    Do(game, "frames 1");
    ASSERT_TRUE(Active(game, "confirmPanel"));
    Do(game, "click cancelButton");
    Do(game, "frames 1");
    EXPECT_FALSE(Active(game, "confirmPanel"));
    EXPECT_EQ(Record(game, "save")["money"], 5555);

    Do(game, "click startGame");
    Do(game, "frames 1");
    Do(game, "click confirmButton");
    Do(game, "frames 2");
    // Straight home, without the story, with a fresh game on disk.
    EXPECT_EQ(Scene(game), "Home");
    const OrderedJson saved = Record(game, "save");
    EXPECT_EQ(saved["businessDay"], 0);
    EXPECT_NE(saved["money"], 5555);
    EXPECT_EQ(OperationCount(saved, kStartGame), 1);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
