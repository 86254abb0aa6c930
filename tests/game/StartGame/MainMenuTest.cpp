/*
 * Drives the main menu from a new and from a played record, and checks where each button leads and
 * what the record holds afterwards, both in memory and on disk. Record() is the live record and
 * StoredRecord() the saved one, so comparing them shows whether a change was written. Tests that
 * need a played record prepare it before opening the menu. Further tests cover the back button,
 * the entrance of the buttons and the repair, which refunds purchases but keeps finished tasks.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Device.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/Feedback.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/StartGame/MainMenuUI.h"
#include "game/StartGame/MenuIntro.h"
#include "game/StartGame/NewGame.h"
#include "scenes/menu/MainMenuScene.h"
#include "tests/game/StartGame/FrontFixture.h"

using game::MenuIntro;
using game::OperationType;
using game::PhoneProductId;

namespace {

class MainMenuTest : public FrontTest {
  protected:
    // Nothing is checked for null here, so the menu must have been opened first.
    game::MainMenuUI& Menu() {
        return *engine::Driver::Find("MainMenuUI")->GetComponent<game::MainMenuUI>();
    }
    void OpenMenu() { Open("StartGame", scenes::BuildMainMenuScene); }
    // A record that has been played a while: started once, richer, a day further.
    void PlayedRecord() {
        // Saving comes last so that the disk holds the same log, money, day and achievement as the
        // live record.
        Store().AddOperationLog(OperationType::StartGame);
        Record().money = 5555;
        Record().businessDay = 3;
        Record().achievementDatas.push_back({});
        Store().Save();
    }
    // Tells three states apart: -1 when nothing is stored, 0 when a record exists without a
    // StartGame log, otherwise the count kept in that log. The log type is stored as a number, so
    // the enum is cast before comparing.
    int StoredStartCount() const {
        const auto record = StoredRecord();
        if (!record) return -1;
        for (const auto& log : (*record)["operationLogs"])
            if (log["_operationType"] == static_cast<int>(OperationType::StartGame))
                return log["_operationTime"].get<int>();
        return 0;
    }
};

TEST_F(MainMenuTest, ANewPlayerSeesNoContinueAndStartsTheStoryWithAStartedRecordOnDisk) {
    OpenMenu();
    EXPECT_FALSE(engine::Driver::Active("continueGame"));
    EXPECT_FALSE(engine::Driver::Active("returnGame"));
    EXPECT_FALSE(engine::Driver::Active("confirmPanel"));
    EXPECT_FALSE(engine::Driver::Active("AchievementPanel"));
    Click("startGame");
    Frames(1);
    EXPECT_EQ(Scene(), "StoryBackground");
    // The start is counted in memory here and on disk below; the second check would fail if the
    // log were added without a save.
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::StartGame), 1);
    // Written at once: a game killed during the story still offers "continue" next time.
    EXPECT_EQ(StoredStartCount(), 1);
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
}

TEST_F(MainMenuTest, AReturningPlayerIsAskedBeforeARestartAndCancelChangesNothing) {
    PlayedRecord();
    OpenMenu();
    EXPECT_TRUE(engine::Driver::Active("continueGame"));
    // With a played record the same button opens the question instead of the story, so the scene
    // must still be StartGame a frame later.
    Click("startGame");
    Frames(1);
    EXPECT_EQ(Scene(), "StartGame");
    EXPECT_TRUE(engine::Driver::Active("confirmPanel"));
    Click("cancelButton");
    Frames(1);
    EXPECT_FALSE(engine::Driver::Active("confirmPanel"));
    EXPECT_EQ(Record().money, 5555);
    EXPECT_EQ(Record().businessDay, 3);
}

TEST_F(MainMenuTest, ConfirmingARestartGoesHomeWithAFreshRecordThatKeepsTheAchievements) {
    PlayedRecord();
    // The purchase and the sale are booked before the restart so that there are accounts to lose.
    // If they were carried over, the Cost checked at the end would not be 0.
    game::SettlementManager::Instance->AddPurchase(300);
    game::SettlementManager::Instance->AddSale(120);
    OpenMenu();
    Click("startGame");
    Frames(1);
    Click("confirmButton");
    Frames(1);
    EXPECT_EQ(Scene(), "Home");
    // Money, day and clock are back at the values of a new game, 2000, 0 and 22, in place of the
    // 5555 and 3 of the played record. The single achievement entry is the one thing carried
    // across.
    EXPECT_EQ(Record().money, 2000);
    EXPECT_EQ(Record().businessDay, 0);
    EXPECT_EQ(Record().achievementDatas.size(), 1u);
    // The old start is not added to: the played record had one StartGame log, and after the
    // restart the count is 1, not 2.
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::StartGame), 1);
    EXPECT_EQ(StoredStartCount(), 1);
    EXPECT_EQ(Clock().data->day, 22);
    // The old game's accounts stay with the old game.
    EXPECT_EQ(Record().dayAccounts.Cost, 0);
    EXPECT_EQ(Record().dayAccounts.profit, 0);
    EXPECT_EQ(game::SettlementManager::Instance->GetSettlement().Cost, 0);
}

TEST_F(MainMenuTest, ContinueGoesHomeWithTheRecordAsItWas) {
    PlayedRecord();
    OpenMenu();
    Click("continueGame");
    Frames(1);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_EQ(Record().money, 5555);
}

TEST_F(MainMenuTest, TheGuideIsTheGamesOwnPageInItsInstalledFiles) {
    OpenMenu();
    Click("guideButton");
    // The opened address is compared as text, so the expected path is made absolute and freed of
    // "." and ".." parts first. The check that the file exists then catches a guideUrl that points
    // at nothing.
    const std::string installed = std::filesystem::absolute(NG_ASSET_DIR).lexically_normal() /
                                  game::GameCatalogues().settings.guideUrl;
    EXPECT_EQ(engine::Application::TakeOpenedURLs(),
              std::vector<std::string>{"file://" + installed});
    EXPECT_TRUE(std::filesystem::is_regular_file(installed));
}

TEST_F(MainMenuTest, TheCreditsAndTheAchievementsOpenAndClose) {
    OpenMenu();
    Click("makerBtn");
    EXPECT_TRUE(engine::Driver::Active("maker"));
    Click("maker/card/closeButton");
    EXPECT_FALSE(engine::Driver::Active("maker"));
    Click("achievementBtn");
    EXPECT_TRUE(engine::Driver::Active("AchievementPanel"));
    Click("AchievementPanel/card/returnBtn");
    EXPECT_FALSE(engine::Driver::Active("AchievementPanel"));
}

TEST_F(MainMenuTest, TheBackButtonClosesTheTopPanelFirst) {
    // The played record matters here: for a new player startGame would leave for the story instead
    // of opening confirmPanel.
    PlayedRecord();
    OpenMenu();
    // Each round opens one panel and presses the back button once. All three panels are checked
    // each time, so one left open by an earlier round would show too.
    for (const char* opener : {"makerBtn", "startGame", "achievementBtn"}) {
        Click(opener);
        engine::Driver::Key("Escape");
        EXPECT_FALSE(engine::Driver::Active("maker")) << opener;
        EXPECT_FALSE(engine::Driver::Active("confirmPanel")) << opener;
        EXPECT_FALSE(engine::Driver::Active("AchievementPanel")) << opener;
        EXPECT_FALSE(engine::Engine::QuitRequested()) << opener;
    }
    // A press that closes a panel is used up by it and must not also bring up the question about
    // quitting.
    EXPECT_FALSE(engine::Driver::Active("quitConfirmPanel"));
}

// With no panel open the back button asks first; the back button or 取消 take the question
// away, only 退出 quits.
TEST_F(MainMenuTest, WithNothingOpenTheBackButtonAsksBeforeQuitting) {
    OpenMenu();
    EXPECT_FALSE(engine::Driver::Active("quitConfirmPanel"));
    // Each round opens the question with the back button and dismisses it in one of the two ways.
    // The second round also proves that the question can be asked again after being dismissed.
    for (const char* close : {"Escape", "quitConfirmPanel/cancelButton"}) {
        engine::Driver::Key("Escape");
        ASSERT_TRUE(engine::Driver::Active("quitConfirmPanel")) << close;
        EXPECT_EQ(engine::Driver::TextOf("quitConfirmPanel/titleLabel"), "退出游戏？");
        EXPECT_EQ(engine::Driver::TextOf("quitConfirmPanel/confirmButton/label"), "退出");
        EXPECT_EQ(engine::Driver::TextOf("quitConfirmPanel/cancelButton/label"), "取消");
        // The comparison goes through std::string because == on two const char pointers would
        // compare addresses, not text.
        if (std::string(close) == "Escape")
            engine::Driver::Key("Escape");
        else
            Click(close);
        EXPECT_FALSE(engine::Driver::Active("quitConfirmPanel")) << close;
        EXPECT_FALSE(engine::Engine::QuitRequested()) << close;
    }
    engine::Driver::Key("Escape");
    Click("quitConfirmPanel/confirmButton");
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

// A page in a browser cannot close its tab: the back button there says how to leave instead of
// freezing the page.
TEST_F(MainMenuTest, WhereTheGameCannotQuitTheBackButtonSaysHowToLeave) {
    OpenMenu();
    engine::Application::SetCanQuit(false);
    // Earlier toasts are dropped so that the list compared below holds only the one from the back
    // button.
    game::Feedback::TakeToasts();
    engine::Driver::Key("Escape");
    // The setting belongs to the whole application, not to this test's menu, so it is put back
    // before the checks and does not carry over into other tests.
    engine::Application::SetCanQuit(true);
    EXPECT_FALSE(engine::Engine::QuitRequested());
    EXPECT_FALSE(engine::Driver::Active("quitConfirmPanel"));
    EXPECT_EQ(game::Feedback::TakeToasts(),
              std::vector<std::string>{"进度已自动保存，关闭网页即可离开"});
}

// x: input of EaseOutCubic; eased: its value.
TEST(MenuIntroTest, EaseOutCubicAndTheStaggeredSlide) {
    // The curve is 1 - (1 - x)^3: at 0.5 that is 1 - 0.125 = 0.875, so most of the way is covered
    // in the first half of the time.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.0f}, {0.5f, 0.875f}, {1.0f, 1.0f}};
    for (const auto& [x, eased] : cases)
        EXPECT_FLOAT_EQ(MenuIntro::EaseOutCubic(x), eased) << x;
    // The third button starts 0.24 s in and is halfway (in time) 1/6 s later.
    EXPECT_FLOAT_EQ(MenuIntro::Progress(0.24f, 2), 0.0f);
    // Buttons start 0.12 s apart, so index 2 starts at 0.24 s, and each slide lasts 1/3 s. After
    // 1/6 s half the time has passed, which eases to 0.875. Long after the end the value stays at
    // 1.
    EXPECT_NEAR(MenuIntro::Progress(0.24f + 1.0f / 6.0f, 2), 0.875f, 1e-5);
    EXPECT_FLOAT_EQ(MenuIntro::Progress(5.0f, 2), 1.0f);
}

TEST_F(MainMenuTest, ThreeButtonsFinishTheirEntranceAfter0_57SecondsAtRest) {
    OpenMenu();
    game::MainMenuUI& menu = Menu();
    // Both lists are cut to the same length, since each button is paired with its target by index.
    // The entrance then ends with the third button.
    menu.menuButtons.resize(3);
    menu.targetPositions.resize(3);
    // Opening the menu has already run a frame, so the time still to pass is counted from the
    // timer's present value, not from zero.
    const float startTimer = menu.introTimer;
    const double sixtieth = 1.0 / 60.0;
    // 0.24 + 1/3 s: not yet at 0.56 s, done at 0.58 s.
    Frames(static_cast<int>((0.56 - startTimer) / sixtieth));
    EXPECT_FALSE(menu.introFinished);
    Frames(2);
    EXPECT_TRUE(menu.introFinished);
    for (std::size_t i = 0; i < 3; ++i) {
        // Position is compared exactly, without a tolerance: the finished entrance must leave a
        // button on its target, not merely near it.
        EXPECT_EQ(menu.menuButtons[i]->anchoredPosition.x, menu.targetPositions[i].x);
        EXPECT_FLOAT_EQ(menu.menuButtons[i]->localScale.x, 1.0f);
    }
}

class RepairTest : public MainMenuTest {
  protected:
    // The lookup result is used unchecked, so ask for the price of a product only while the
    // catalogue still has it.
    static int PriceOf(PhoneProductId id) {
        return game::PhoneProductDataManager::Instance->getPhoneProductDataById(id)->productPrice;
    }
    // A catalogue that has lost an entry an old record may still own.
    static void DropFromCatalogue(PhoneProductId id) {
        std::erase_if(
            game::PhoneProductDataManager::Instance->products,
            [id](const game::PhoneProductData& product) { return product.productId == id; });
    }
    // Returns a reference into the manager's own list, so its flags can be followed while the test
    // goes on. With no such task there is nothing to refer to, and the test ends with the
    // exception.
    static game::TaskData& AnUnlockTask() {
        for (game::TaskData& task : game::TaskManager::Instance->GetTaskList())
            if (task.taskType == game::TaskType::UnlockGoods) return task;
        throw std::logic_error("no task unlocks a good");
    }
    static bool InMarket(game::GoodsId goodsId) {
        return game::GoodsItemManager::Instance->GetDishItem(goodsId)->isUnLock;
    }
};

// owned: the record's products; the refund is the sum of their catalogue prices, RunningCar
// missing from the catalogue; the list is emptied and all saved.
TEST_F(RepairTest, RefundsEveryOwnedProductAtItsPriceAndSkipsOnesTheCatalogueLacks) {
    // Prices are read from the catalogue rather than written here, so a change of price does not
    // break the test.
    const int ebike = PriceOf(PhoneProductId::Ebike);
    const int airConditioner = PriceOf(PhoneProductId::AirConditioner);
    DropFromCatalogue(PhoneProductId::RunningCar);
    struct Case {
        std::vector<PhoneProductId> owned;
        int refund;
        bool logsMissing;
    };
    // The last case mixes a known and a missing product: the e-bike is still paid back, the car
    // adds nothing, and the log must say that it is not in the catalogue.
    const std::vector<Case> cases = {
        {{PhoneProductId::Ebike, PhoneProductId::AirConditioner}, ebike + airConditioner, false},
        {{}, 0, false},
        {{PhoneProductId::Ebike, PhoneProductId::RunningCar}, ebike, true},
    };
    for (const Case& c : cases) {
        Record().money = 100;
        Record().phoneProduct = c.owned;
        // One call refunds, empties the list and saves, and its return value is the amount paid.
        // The starting money of 100 shows that the refund is added to the balance and does not
        // replace it.
        EXPECT_EQ(game::RepairPurchases(), c.refund);
        EXPECT_EQ(Record().money, 100 + c.refund);
        EXPECT_TRUE(Record().phoneProduct.empty());
        EXPECT_EQ(Logged("不在目录中"), c.logsMissing);
        ASSERT_TRUE(StoredRecord());
        EXPECT_EQ((*StoredRecord())["money"], 100 + c.refund);
        EXPECT_TRUE((*StoredRecord())["phoneProduct"].empty());
    }
}

// A repair gives back purchases, not what the tasks gave: "出餐10次" stays handed in and paid
// once, the good of an income task stays in the market, and an id an older repair stored twice
// is kept once.
TEST_F(RepairTest, FinishedTasksStayFinishedUnpaidAgainAndTheirGoodsStayInTheMarket) {
    game::TaskManager& tasks = *game::TaskManager::Instance;
    game::TaskData& unlock = AnUnlockTask();
    game::EnterGame();
    // Without this check the later ones would prove nothing, as the good might have been in the
    // market from the start.
    ASSERT_FALSE(InMarket(unlock.goodsId));
    // The income is set to exactly the task's target, which is enough for it to count as reached.
    Record().totalIncome = unlock.targetCount;
    tasks.SubmitReachedUnlockTasks();
    for (int i = 0; i < 10; ++i)
        tasks.AddOperationLog(OperationType::OrderReady);
    tasks.SubmitTask("serve_10");
    // The record now lists serve_10 twice, after the unlock task. The repair must leave one of
    // each, in the order they were handed in.
    Record().taskIds.push_back("serve_10");
    // Read after both tasks were handed in, so any reward paid a second time would show as a
    // difference.
    const int money = Record().money;

    game::RepairPurchases();
    const std::vector<std::string> handedIn = {unlock.taskId, "serve_10"};
    EXPECT_EQ(Record().taskIds, handedIn);
    EXPECT_EQ((*StoredRecord())["taskIds"], handedIn);
    // Checks every task in both directions: the two handed in are finished, and no other task was
    // marked finished by the repair.
    for (const game::TaskData& task : tasks.GetTaskList())
        EXPECT_EQ(task.isFinished, task.taskId == unlock.taskId || task.taskId == "serve_10")
            << task.taskId;
    EXPECT_TRUE(InMarket(unlock.goodsId));

    // The task panel opened, the row's button pressed once more: nothing is paid or stored.
    tasks.SubmitReachedUnlockTasks();
    tasks.SubmitTask("serve_10");
    EXPECT_EQ(Record().money, money);
    EXPECT_EQ(Record().taskIds, handedIn);
    for (const game::TaskData* shown : tasks.GetDisplayTaskData())
        EXPECT_TRUE(shown->taskId != unlock.taskId && shown->taskId != "serve_10");
    game::EnterGame();  // continue
    EXPECT_TRUE(InMarket(unlock.goodsId));
}

TEST_F(RepairTest, TheRepairButtonTellsThePlayerWhatWasRefunded) {
    OpenMenu();
    // The product is added with the menu already open, so the button has to work from the record
    // as it is when pressed.
    Record().phoneProduct = {PhoneProductId::AirConditioner};
    game::Feedback::TakeToasts();
    Click("repairButton");
    EXPECT_EQ(game::Feedback::TakeToasts(),
              std::vector<std::string>{"已修复：退还购物款 ¥" +
                                       std::to_string(PriceOf(PhoneProductId::AirConditioner))});
}

}  // namespace
