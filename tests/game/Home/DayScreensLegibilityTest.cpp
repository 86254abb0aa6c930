// Every screen of the day away from the stall, on a 16:9 monitor, a small 16:9 laptop and a
// phone's 20:9 screen, drawn as the game draws it: the menu and its panels, the two stories
// bubble by bubble, the passages, the market with the shopkeeper's talk and the cart, the home
// with each of its panels, its first day and a new week's card, and the moving of a game to
// another device. Every text must be read (at least 32 reference units, 4.5:1 against what lies
// behind it, inside its box), every frame whole on screen and every control large enough to
// press.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/testing/Driver.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Root/Bootstrap.h"
#include "game/StartGame/NewGame.h"
#include "game/StartGame/SaveTransfer/SaveImportPanel.h"
#include "scenes/Scenes.h"
#include "tests/engine/render/LegibilityChecks.h"
#include "tests/game/Common/GameTestFixture.h"
#include "tests/game/Home/HistoryFixture.h"

namespace {

using engine::Driver;

// A way to a look of a screen and the frames that must be whole on screen in it.
struct Look {
    // Looks are steps of one walk: `open` starts from the screen the look before it left behind,
    // so they cannot be reordered or run singly.
    std::string name;
    // Empty when the look is already on screen and just has to be checked.
    std::function<void()> open;
    std::vector<std::string> frames;
};

class DayScreensLegibilityTest : public GameTest,
                                 public ::testing::WithParamInterface<legibility::ScreenSize> {
  protected:
    DayScreensLegibilityTest() : GameTest(game::EnsureServices) {}

    void SetUp() override {
        GameTest::SetUp();
        // A fixed seed, so that anything drawn at random on a screen is the same from run to run.
        engine::Random::InitState(10);
        legibility::OpenScreen(GetParam().width, GetParam().height, platform);
        // OpenScreen hands the platform back through its last argument; without one there is
        // nothing to draw on and the setup stops here.
        ASSERT_TRUE(platform);
        scenes::RegisterAllScenes();
        engine::SceneManager::SetBootstrap(game::EnsureServices);
    }
    void TearDown() override {
        // The game is taken down while the platform still exists, and the platform is released
        // last.
        GameTest::TearDown();
        platform.reset();
    }

    // The prepared record of a player some days in: dishes of every food, coal, seasonings.
    void PlayedBefore() {
        // The path is built from the source directory given at compile time, so the test does not
        // depend on where it is run from.
        const auto record = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
        ASSERT_TRUE(record);
        StoreRecordText(*record);
    }
    // A game started from the menu, after the services' first frame as the menu gives them.
    void StartedGame() const {
        StartServices();
        game::StartNewGame();
    }
    // The frames after loading give the scene time to settle; callers ask for more where something
    // is still moving.
    static void Open(const std::string& scene, int frames = 30) {
        engine::Engine::LoadFirstScene(scene);
        Frames(frames);
    }
    static void Click(const std::string& path) {
        // The driver answers with an empty string on success and otherwise with the reason, which
        // the failure then prints.
        ASSERT_EQ(Driver::Click(path), "") << path;
        Frames(2);
    }

    void ExpectLegible(const std::string& look) {
        SCOPED_TRACE(look);
        TextBackdropProbe probe(platform->renderer(), platform->sdlRenderer());
        legibility::ExpectReadable(probe.Capture());
        // Goes over the roots of the whole scene, so controls outside the panel being looked at
        // are checked as well.
        engine::Engine::ForEachRoot(
            [](engine::GameObject* root) { legibility::ExpectPressable(root); });
    }
    void ExpectLooks(const std::vector<Look>& looks) {
        for (const Look& look : looks) {
            look.open();
            ExpectLegible(look.name);
            // Frames are looked up after `open` has run, because a panel may not be there before
            // it.
            for (const std::string& frame : look.frames)
                legibility::ExpectOnScreen(Driver::Find(frame), look.name + ": " + frame);
        }
    }

    std::unique_ptr<engine::Platform> platform;
};

TEST_P(DayScreensLegibilityTest, TheMenuAndItsPanels) {
    Open("StartGame", 90);  // the buttons have slid in
    ExpectLegible("a new player's menu");
    StartedGame();
    // The menu is loaded a second time because it now finds a started game and shows itself to a
    // returning player.
    Open("StartGame", 90);
    ExpectLooks({
        {"a returning player's menu", [] {}, {}},
        {"achievements", [] { Click("achievementBtn"); }, {"AchievementPanel/card"}},
        {"credits",
         [] {
             // Closes the panel of the look before, which would otherwise still lie over the
             // button pressed next.
             Click("AchievementPanel/card/returnBtn");
             Click("makerBtn");
         },
         {"maker/card"}},
        {"restart over a saved game",
         [] {
             Click("maker/card/closeButton");
             Click("startGame");
         },
         {"confirmPanel/card"}},
        {"the repair's answer",
         [] {
             Click("confirmPanel/card/cancelButton");
             Click("repairButton");
         },
         {}},
        {"the quit question",
         [] {
             // Waiting lets the message leave, so that it neither covers the question nor is
             // measured along with it.
             Frames(240);  // the answer has gone
             ASSERT_EQ(Driver::Key("Escape"), "");
             Frames(2);
         },
         {"quitConfirmPanel/card"}},
    });
}

TEST_P(DayScreensLegibilityTest, TheStoriesBubbleByBubble) {
    for (const char* story : {"StoryBackground", "GameIntroduction"}) {
        Open(story);
        ExpectLegible(std::string(story) + " before the first bubble");
        // The number of bubbles is not written down: clicking goes on until the story hands over
        // to another scene, so a longer story is covered without a change here.
        for (int bubble = 1; engine::SceneManager::ActiveSceneName() == story; ++bubble) {
            Click("DialogueManager");
            Frames(30);
            // The last click may already have left the story, and the scene that follows is not
            // this test's concern.
            if (engine::SceneManager::ActiveSceneName() == story)
                ExpectLegible(std::string(story) + " bubble " + std::to_string(bubble));
        }
    }
}

TEST_P(DayScreensLegibilityTest, EveryPassageOnItsWay) {
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"Home", "Market"},
                                                          {"Market", "Home"},
                                                          {"Home", "WorkPlace"},
                                                          {"WorkPlace", "Home"}}) {
        game::EnsureServices();
        // The passage reads where it comes from and goes to when its scene opens, so both are set
        // before the scene is loaded.
        game::SceneTransitionManager::Instance->SetFromScene(from, to);
        Open(game::kTransitionScene, 90);
        ExpectLegible(from + " to " + to);
    }
}

TEST_P(DayScreensLegibilityTest, TheMarketWithTheTalkTheCartAndTheSettings) {
    StartedGame();
    Open("Market");
    // Without this check a missing greeting would skip the loop below, and the test would pass
    // with no line of talk examined.
    ASSERT_TRUE(Driver::Active("talkRoot")) << "a new face is greeted";
    // One click on the backdrop moves the talk on by a line, until the talk closes itself.
    for (int line = 1; Driver::Active("talkRoot"); ++line) {
        ExpectLegible("the shopkeeper's talk, line " + std::to_string(line));
        Click("talkRoot/backdrop");
    }
    ExpectLooks({
        {"the tags", [] {}, {"shopItemRack"}},
        {"a refused way home", [] { Click("goHomeButton"); }, {}},
        {"the empty cart",
         [] {
             // The refusal shown by the look before has to fade before the cart is opened.
             Frames(240);
             Click("roleButton");
         },
         {"CartPanelUI"}},
        {"a cart of three goods",
         [] {
             Click("GoodsUI[0]");
             Click("GoodsUI[1]");
             Click("GoodsUI[2]");
         },
         {"CartPanelUI"}},
        {"a cart over the budget",
         [] {
             // With the one already in the cart, this asks for seventeen of the first good, enough
             // to go over the budget.
             for (int i = 0; i < 16; ++i)
                 Click("GoodsUI[0]");
         },
         {"CartPanelUI"}},
        {"the settings", [] { Click("settingButton"); }, {"SettingPanelUI/card"}},
        {"the gift code", [] { Click("giftButton"); }, {"RedeemCodePanel/card"}},
        {"the settings again",
         [] { Click("RedeemCodePanel/card/cancelButton"); },
         {"SettingPanelUI/card"}},
    });
}

TEST_P(DayScreensLegibilityTest, TheHomeAndEveryPanel) {
    // The record is stored before the scene loads, so that the home opens on this player's dishes
    // and goods.
    PlayedBefore();
    Open("Home");
    ExpectLooks({
        {"the room by night", [] { Click("modeNight"); }, {"homeButtons", "actionButtons"}},
        {"the room by day", [] { Click("modeDayTime"); }, {"homeButtons", "actionButtons"}},
        {"the dishes", [] { Click("accompanimentButton"); }, {"AccompanimentPanel/card"}},
        {"the dishes put by", [] { Click("saveButton"); }, {"AccompanimentPanel/card"}},
        {"the accounts",
         [] {
             // Gives the message from saving the dishes time to go before the accounts are opened.
             Frames(240);
             Click("DishPanelUI/closeButton");
             Click("restButton");
         },
         {"SettlementPanel2/card"}},
        {"the phone put down",
         [] {
             Click("SettlementPanel2/card/closeButton");
             Click("phone");
         },
         {"phoneOut"}},
        {"the phone's shop", [] { Click("catPin"); }, {"phoneInner"}},
        {"a message of the phone", [] { Click("searchButton"); }, {"phoneInner"}},
        {"the tasks",
         [] {
             Frames(240);
             Click("phoneCloseButton");
             Click("taskButton");
         },
         {"TaskPanel/card"}},
        {"the achievements",
         [] {
             Click("TaskPanel/card/closeButton");
             Click("achievementButton");
         },
         {"AchievementPanel/card"}},
        {"the settings",
         [] {
             Click("returnBtn");
             Click("settingButton");
         },
         {"SettingPanelUI/card"}},
        {"the fade of the day's end",
         [] {
             Click("SettingPanelUI/closeButton");
             Click("restButton");
             Click("endToday");
             // Stops partway through the fade; the next look steps another 360 frames from here to
             // reach the morning.
             Frames(30);
         },
         {}},
        {"the next morning", [] { Frames(6 * 60); }, {}},
    });
}

TEST_P(DayScreensLegibilityTest, TheFirstDayAndTheNewWeek) {
    StartedGame();
    Open("Home");
    ExpectLooks({
        {"the first day's guide", [] {}, {"marketGuide"}},
        {"a history of no day yet", [] { Click("historyButton"); }, {"HistoryPanel/card"}},
        {"the stamina help",
         [] {
             Click("HistoryPanel/card/closeButton");
             Click("staminaButton");
         },
         {"staminaHelpPanel/card"}},
        {"the card of a new week",
         [] {
             // The help is dismissed by a click on its own card.
             Click("staminaHelpPanel/card");
             Record().dayHistory = FortyDays();
             // Ending day 13 makes it 14, a multiple of 7, so the card brings the week's line; the
             // forty days of history supply the two weeks it compares.
             Record().businessDay = 13;
             Click("restButton");
             Click("endToday");
             Frames(6 * 60);
             // Makes sure the week's line is really showing, as the card alone would pass the
             // checks without it.
             ASSERT_TRUE(Driver::Active("newDayCard/weekText"));
         },
         {"newDayCard"}},
    });
}

TEST_P(DayScreensLegibilityTest, MovingTheGameAway) {
    StartedGame();  // a code holds a started game
    Open("Home");
    Click("settingButton");
    ExpectLooks({
        {"the export's answer", [] { Click("exportButton"); }, {"SettingPanelUI/card"}},
        {"the import",
         [] {
             Frames(240);  // the answer has gone from over the field
             Click("importButton");
         },
         {"importPanel/card"}},
        {"a refused code",
         [] {
             // Focus has to be in the field before typing, or the text would not reach it.
             Click("importCodeInput");
             ASSERT_EQ(Driver::Type("NG1.不是存档码"), "");
             Click("importConfirmButton");
         },
         {"importPanel/card"}},
        {"a code pasted",
         [] {
             // Lets the refusal go first. The code pasted next is the one the export left on the
             // clipboard, so the export look must have run before.
             Frames(240);
             // As a paste or a chosen file fills the field: a whole code, wrapped.
             game::SaveImportPanel::Instance->TakeCode(Driver::ClipboardText());
             Frames(2);
         },
         {"importPanel/card"}},
        {"the replace question", [] { Click("importConfirmButton"); }, {"importConfirmPanel/card"}},
    });
}

TEST_P(DayScreensLegibilityTest, TheHistoryInEachView) {
    PlayedBefore();
    // The services are started by hand so that the history can be put into the live record before
    // the home opens and reads it.
    StartServices();
    game::UserDataManager::Instance->GetUserData().dayHistory = FortyDays();
    Open("Home");
    const std::vector<std::string> card = {"HistoryPanel/card"};
    ExpectLooks({
        {"the last week's money", [] { Click("historyButton"); }, card},
        {"a day of the month picked",
         [] {
             // The longer range is chosen first, so that the click on the chart picks a day out of
             // the month.
             Click("range30Button");
             Click("moneyChart");
         },
         card},
        {"the service of every day",
         [] {
             Click("rangeAllButton");
             Click("serviceButton");
             Click("serviceChart");
         },
         card},
        {"the dishes", [] { Click("dishButton"); }, card},
    });
}

// Runs every test above once per screen size; SetUp reads the size and opens the screen to match.
INSTANTIATE_TEST_SUITE_P(Screens, DayScreensLegibilityTest, legibility::kScreenSizes,
                         legibility::SizeName);

}  // namespace
