/*
 * Covers the shopkeepers' talks in the market, from the manager that picks the one that is due to
 * the screen that plays it line by line. The manager offers the first talk in its list that has
 * not ended, but only while that talk's good is unlocked; the screen shows its lines and marks it
 * ended after the last. TalkTest supplies three goods and talks of its own, TalkScreenTest adds a
 * hand-built screen, and TalkRestartTest uses the shipped data to check that ended talks stay
 * ended after a restart.
 */
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/Feedback.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Market/talk/TalkDialogueTypeManager.h"
#include "game/Market/talk/TalkUI.h"
#include "game/Root/Bootstrap.h"
#include "game/StartGame/NewGame.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

GoodsItemPtr Food(GoodsId id, bool unlocked) {
    auto item = std::make_shared<GoodsItem>();
    item->goodsId = id;
    item->isUnLock = unlocked;
    return item;
}

// The one default line suits tests that never look at the text; the screen tests replace the
// dialogues.
TalkDialogueTypePtr Talk(GoodsId id, std::vector<DialogueData> lines = {{true, "来了您呐"}}) {
    auto talk = std::make_shared<TalkDialogueType>();
    talk->fGoodsId = id;
    talk->dialogues = std::move(lines);
    return talk;
}

}  // namespace

// A market whose goods and talks are set before the services wake, as a builder sets them.
class TalkTest : public GameTest {
  protected:
    TalkTest() : GameTest(game::EnsureServices) {}

    // The manager's list holds these same shared objects, so a test can change the lines here and
    // read isEnd after the manager or the screen has set it.
    TalkDialogueTypePtr wings = Talk(GoodsId::ChickenWings);
    TalkDialogueTypePtr chives = Talk(GoodsId::GarlicChives);
    TalkDialogueTypePtr pork = Talk(GoodsId::PorkBelly);

    // Both lists are filled and the scope is closed before StartServices, because the manager
    // decides at its start which talks count as ended from the goods unlocked by then. Only wings
    // are unlocked here.
    void SetUp() override {
        GameTest::SetUp();
        {
            engine::BuildScope scope;
            engine::GameObject::Create("GoodsItemManager")
                ->AddComponent<GoodsItemManager>()
                ->goodsItems = {Food(GoodsId::GarlicChives, false),
                                Food(GoodsId::ChickenWings, true), Food(GoodsId::PorkBelly, false)};
            engine::GameObject::Create("TalkDialogueTypeManager")
                ->AddComponent<TalkDialogueTypeManager>()
                ->dialogueTypes = {wings, chives, pork};
        }
        StartServices();
    }
    static TalkDialogueTypeManager& Talks() { return *TalkDialogueTypeManager::Instance; }
    static GoodsItemManager& Goods() { return *GoodsItemManager::Instance; }
};

TEST_F(TalkTest, TalksPlayInListOrderAndALockedGoodAtTheHeadHoldsBackTheRest) {
    // The good unlocked when the manager started counts as talked about.
    EXPECT_TRUE(wings->isEnd);
    EXPECT_EQ(Talks().getCurrentTalkDialogueType(), nullptr);

    // Reopens the wings talk that starting the manager had closed. Without this call no talk would
    // be due, as the next in the list belongs to a locked good.
    Talks().InitData();  // a new game
    EXPECT_EQ(Talks().getCurrentTalkDialogueType(), wings);
    Talks().updateTalkDialogueTyped(wings);
    EXPECT_EQ(Talks().getCurrentTalkDialogueType(), nullptr);  // chives still locked

    Goods().UnlockGoods(GoodsId::PorkBelly);
    EXPECT_EQ(Talks().getCurrentTalkDialogueType(), nullptr);  // pork waits behind chives
    Goods().UnlockGoods(GoodsId::GarlicChives);
    EXPECT_EQ(Talks().getCurrentTalkDialogueType(), chives);
    // Ending the chives talk releases pork, whose good was unlocked earlier: the unlock was not
    // lost, only held back by the list order.
    Talks().updateTalkDialogueTyped(chives);
    EXPECT_EQ(Talks().getCurrentTalkDialogueType(), pork);
}

class TalkScreenTest : public TalkTest {
  protected:
    TalkUI* talk = nullptr;

    // The talk screen of the market with its two speakers.
    void OpenMarket() {
        // The scope spans the creation of the screen and the setting of its fields, so the screen
        // is fully wired when the tests run their first frame.
        engine::BuildScope scope;
        engine::GameObject* screen = engine::CreateUIObject("TalkUI", nullptr);
        talk = screen->AddComponent<TalkUI>();
        talk->talkRoot = engine::CreateUIObject("talkRoot", screen);
        talk->shopper =
            engine::CreateUIObject("shopper", talk->talkRoot)->AddComponent<engine::Image>();
        talk->role = engine::CreateUIObject("role", talk->talkRoot)->AddComponent<engine::Image>();
        talk->shopTalk =
            engine::CreateUIObject("shopTalk", talk->talkRoot)->AddComponent<engine::Text>();
        talk->roleTalk =
            engine::CreateUIObject("roleTalk", talk->talkRoot)->AddComponent<engine::Text>();
    }
    bool Shown(const engine::Text* text) const { return text->gameObject()->activeSelf(); }
};

TEST_F(TalkScreenTest, OneLinePerCallShownInTheSpeakersBubbleThenTheOverlayCloses) {
    Talks().InitData();
    // The flag picks the bubble: true puts the line into shopTalk, false into roleTalk. The lines
    // are set before the screen opens, since its first frame already shows the first one.
    wings->dialogues = {{true, "新到的鸡翅"}, {false, "来五份"}};
    OpenMarket();
    Frames(1);
    EXPECT_TRUE(talk->talkRoot->activeSelf());
    EXPECT_EQ(talk->shopTalk->text, "新到的鸡翅");
    EXPECT_TRUE(Shown(talk->shopTalk));
    EXPECT_FALSE(Shown(talk->roleTalk));

    talk->PlayNext();
    EXPECT_EQ(talk->roleTalk->text, "来五份");
    EXPECT_TRUE(Shown(talk->roleTalk));
    EXPECT_FALSE(Shown(talk->shopTalk));
    // The last line is still being shown, so the talk has not ended yet. With two lines, the first
    // PlayNext shows the second line and the next call closes the overlay and sets isEnd.
    EXPECT_FALSE(wings->isEnd);

    talk->PlayNext();
    EXPECT_FALSE(talk->talkRoot->activeSelf());
    EXPECT_TRUE(wings->isEnd);
    talk->PlayNext();  // a later press keeps it closed
    EXPECT_FALSE(talk->talkRoot->activeSelf());
    EXPECT_EQ(Talks().getCurrentTalkDialogueType(), nullptr);
}

TEST_F(TalkScreenTest, APressMovesTheTalkOnAndAfterItsEndNoLonger) {
    Talks().InitData();
    wings->dialogues = {{true, "新到的鸡翅"}};
    OpenMarket();
    Frames(1);
    // Drops sounds recorded while the screen was opening, so the list checked at the end holds
    // only those of the presses.
    game::Feedback::TakeSounds();
    // The talk has one line, so the first press ends it. The other two find nothing to play and
    // must stay silent, which leaves exactly one sound for three presses.
    for (int press = 0; press < 3; ++press) {
        engine::Input::PushPointerDown({10, 10});
        engine::Input::PushPointerUp({10, 10});
        engine::Input::BeginFrame();  // no platform here to take the frame's input
        Frames(1);
    }
    EXPECT_FALSE(talk->talkRoot->activeSelf());
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
}

TEST_F(TalkScreenTest, ATalkWithoutLinesEndsAtOnce) {
    Talks().InitData();
    // An empty talk must still be marked as ended; otherwise it would remain the one due and hold
    // back those behind it.
    wings->dialogues.clear();
    OpenMarket();
    Frames(1);
    EXPECT_FALSE(talk->talkRoot->activeSelf());
    EXPECT_TRUE(wings->isEnd);
}

TEST_F(TalkScreenTest, WithoutADueTalkTheScreenHidesItself) {
    // InitData is not called, so the wings talk still counts as ended and chives are locked. With
    // no talk due, the whole screen object is switched off, not just talkRoot.
    OpenMarket();
    Frames(1);
    EXPECT_FALSE(talk->gameObject()->activeSelf());
}

// The shipped market: the wings' talk first, then the one of the chives an income task unlocks.
class TalkRestartTest : public GameTest {
  protected:
    TalkRestartTest() : GameTest(game::EnsureServices) {}
};

TEST_F(TalkRestartTest, ATalkPlayedBeforeARestartIsNotPlayedAgainAfterContinue) {
    StartServices();
    StartNewGame();
    TalkDialogueTypeManager& talks = *TalkDialogueTypeManager::Instance;
    const TalkDialogueTypePtr wingsTalk = talks.getCurrentTalkDialogueType();
    ASSERT_TRUE(wingsTalk);
    EXPECT_EQ(wingsTalk->fGoodsId, GoodsId::ChickenWings);
    talks.updateTalkDialogueTyped(wingsTalk);
    // Sets an income high enough to reach the task that unlocks chives, so submitting it makes
    // their talk the next one due.
    Record().totalIncome = 800;
    TaskManager::Instance->SubmitReachedUnlockTasks();  // saves the task and its good
    const TalkDialogueTypePtr chivesTalk = talks.getCurrentTalkDialogueType();
    ASSERT_TRUE(chivesTalk);
    EXPECT_EQ(chivesTalk->fGoodsId, GoodsId::GarlicChives);
    talks.updateTalkDialogueTyped(chivesTalk);

    // Simulates quitting and starting again. The managers are fetched anew through Instance
    // afterwards, and the earlier reference is not used again.
    StartProcess();
    StartServices();
    // Back in the market as soon as the record is read, before any screen asks.
    EXPECT_TRUE(GoodsItemManager::Instance->GetDishItem(GoodsId::GarlicChives)->isUnLock);
    EnterGame();  // 继续游戏
    // Neither the wings nor the chives talk comes back, since the goods of both are unlocked in
    // the record that was read.
    EXPECT_EQ(TalkDialogueTypeManager::Instance->getCurrentTalkDialogueType(), nullptr);
}
