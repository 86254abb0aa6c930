// A player's way in through the main menu, played through the automation surface: a new player
// through the opening story, a returning player's continue, and the restart over a saved game.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;

constexpr int kStartGameOperation = 14;
constexpr int kOpeningStoryBubbles = 5;

int OperationCount(const OrderedJson& record, int type) {
    for (const OrderedJson& log : record["operationLogs"])
        if (log["_operationType"] == type) return log["_operationTime"].get<int>();
    return 0;
}

class FirstDay : public ::testing::Test {
  protected:
    e2e::DataFolder folder;

    static void Do(e2e::GameSession& game, const std::string& command) {
        const OrderedJson answer = game.Send(command);
        ASSERT_TRUE(answer.is_object() && answer.value("ok", false))
            << command << ": " << answer.dump();
    }
    static bool Active(e2e::GameSession& game, const std::string& path) {
        return game.Send("active " + path).value("active", false);
    }
    static std::string Scene(e2e::GameSession& game) {
        return game.Send("scene").value("scene", "");
    }
    static OrderedJson Saved(e2e::GameSession& game) { return game.Send("save")["record"]; }
    // The menu once its buttons have slid in.
    e2e::GameSession OpenMenu() {
        return e2e::GameSession(folder.path, {"--seed", "5", "--now", "2026-06-01 09:00:00"});
    }
    static void MenuSettled(e2e::GameSession& game) {
        Do(game, "wait 1");
        ASSERT_EQ(Scene(game), "StartGame");
    }
    // A started game left with more money than a fresh one and a day behind it.
    void PlayedBefore() {
        e2e::GameSession game = OpenMenu();
        MenuSettled(game);
        Do(game, "click startGame");
        Do(game, "frames 2");
        Do(game, "click skipButton");
        Do(game, "frames 2");
        ASSERT_EQ(Scene(game), "Home");
        ASSERT_EQ(game.Finish(), 0);
        // The record as a later day would have left it.
        const std::string prefsFile = folder.path + "/prefs.json";
        OrderedJson prefs = *engine::ParseJsonLimited(*engine::ReadWholeFile(prefsFile));
        OrderedJson record = *engine::ParseJsonLimited(prefs["USER_DATA"].get<std::string>());
        record["money"] = 5555;
        record["businessDay"] = 3;
        prefs["USER_DATA"] = record.dump();
        ASSERT_TRUE(engine::WriteFileAtomically(prefsFile, prefs.dump()));
    }
};

TEST_F(FirstDay, ANewPlayerStartsFromTheMenuThroughTheOpeningStoryToTheHome) {
    e2e::GameSession game = OpenMenu();
    MenuSettled(game);
    EXPECT_FALSE(Active(game, "continueGame"));
    EXPECT_FALSE(Active(game, "returnGame"));
    EXPECT_TRUE(Active(game, "startGame"));
    EXPECT_TRUE(Saved(game).is_null());

    Do(game, "click startGame");
    Do(game, "frames 2");
    ASSERT_EQ(Scene(game), "StoryBackground");
    OrderedJson saved = Saved(game);
    EXPECT_EQ(OperationCount(saved, kStartGameOperation), 1);
    EXPECT_EQ(saved["businessDay"], 0);
    const int freshMoney = saved["money"].get<int>();

    // One bubble a click, the overheard talk beside it; one more click leaves the story.
    EXPECT_FALSE(Active(game, "bubble"));
    for (int click = 1; click <= kOpeningStoryBubbles; ++click) {
        Do(game, "click DialogueManager");
        Do(game, "frames 1");
        ASSERT_EQ(Scene(game), "StoryBackground") << click;
        EXPECT_TRUE(Active(game, "bubble")) << click;
    }
    EXPECT_EQ(game.Text("DialoguePlayer/dialogueText"), "男：我也去试一试做餐饮行业。");
    Do(game, "click DialogueManager");
    Do(game, "frames 2");
    EXPECT_EQ(Scene(game), "Home");
    EXPECT_EQ(Saved(game)["money"], freshMoney);
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(FirstDay, AReturningPlayerContinuesTheSavedGame) {
    PlayedBefore();
    e2e::GameSession game = OpenMenu();
    MenuSettled(game);
    ASSERT_TRUE(Active(game, "continueGame"));
    Do(game, "click continueGame");
    Do(game, "frames 2");
    EXPECT_EQ(Scene(game), "Home");
    const OrderedJson live = game.Send("state")["record"];
    EXPECT_EQ(live["money"], 5555);
    EXPECT_EQ(live["businessDay"], 3);
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(FirstDay, ARestartOverASavedGameAsksFirstAndThenStartsFreshAtHome) {
    PlayedBefore();
    e2e::GameSession game = OpenMenu();
    MenuSettled(game);
    Do(game, "click startGame");
    Do(game, "frames 1");
    ASSERT_TRUE(Active(game, "confirmPanel"));
    Do(game, "click cancelButton");
    Do(game, "frames 1");
    EXPECT_FALSE(Active(game, "confirmPanel"));
    EXPECT_EQ(Saved(game)["money"], 5555);

    Do(game, "click startGame");
    Do(game, "frames 1");
    Do(game, "click confirmButton");
    Do(game, "frames 2");
    // Straight home, without the story, with a fresh game on disk.
    EXPECT_EQ(Scene(game), "Home");
    const OrderedJson saved = Saved(game);
    EXPECT_EQ(saved["businessDay"], 0);
    EXPECT_NE(saved["money"], 5555);
    EXPECT_EQ(OperationCount(saved, kStartGameOperation), 1);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
