// The home screen as built for the game, played through the Driver as a player would: the day's
// end behind its mask, the dish panel's pages and colours, the room and the phone shop, the
// task and achievement panels, and leaving home.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Home/Phone/FurnitureAndAppliancesController.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Root/Bootstrap.h"
#include "scenes/home/HomeScene.h"
#include "tests/game/Home/HistoryFixture.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;
using engine::Driver;

// Adds the built home scene to the started services. The helpers name screen objects by path and
// go through the Driver, while the tests prepare Record() directly and read it again after the
// clicks.
class HomeScreenTest : public HomeTest {
  protected:
    HomeScreenTest() : HomeTest(game::EnsureServices) {}

    void SetUp() override {
        HomeTest::SetUp();
        engine::AudioSettings::Open(true);
        engine::EventSystem::InstallInputPhase();
        engine::SceneManager::Register("Home", scenes::BuildHomeScene);
        // Leaving home loads one of these empty scenes, so a test can see where the way led
        // without building the destination.
        for (const char* away : {"TransitionScene", "GameIntroduction"})
            engine::SceneManager::Register(away, [] {});
        engine::SceneManager::SetBootstrap(game::EnsureServices);
        // Day 0 brings the first day's guide and the neighbour's introduction; the tests that want
        // them set it back to 0.
        Record().businessDay = 1;
    }
    // The market and the stall are reached through TransitionScene, which does nothing here, so
    // the destination is read from the transition manager. The extra frame lets the requested load
    // take place.
    static void ExpectPassage(const std::string& from, const std::string& to) {
        Frames(1);
        EXPECT_EQ(Scene(), "TransitionScene");
        EXPECT_EQ(game::SceneTransitionManager::Instance->fromScene, from);
        EXPECT_EQ(game::SceneTransitionManager::Instance->toScene, to);
    }
    // May be called again in the middle of a test to come back home: the record is kept while the
    // scene is loaded anew. Waiting toasts and sounds are dropped, so what a test takes afterwards
    // comes from its own clicks.
    static void OpenHome() {
        engine::Engine::LoadFirstScene("Home");
        Frames(2);
        Feedback::TakeSounds();
        Feedback::TakeToasts();
    }
    // The Driver answers an empty string for a click that landed and otherwise the reason it did
    // not. A failed ASSERT leaves just this helper, not the test. The frame afterwards lets the
    // screen take up the click.
    static void Click(const std::string& path) {
        ASSERT_EQ(Driver::Click(path), "") << path;
        Frames(1);
    }
    static std::string TextOf(const std::string& path) {
        return Driver::TextOf(path).value_or("<none>");
    }
    template <class T>
    static T* Get(const std::string& path) {
        // Gives null both for a missing object and for an object without the component; callers
        // that dereference the result rely on the path being right.
        engine::GameObject* object = Driver::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static std::string ArtOf(const std::string& path) {
        auto* image = Get<engine::Image>(path);
        if (!image) return "<none>";
        return engine::AssetRegistry::Instance().NameOf(image->sprite).value_or("<no picture>");
    }
    static bool Interactable(const std::string& path) {
        auto* button = Get<engine::Button>(path);
        return button && button->interactable;
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
};

// ---- The day's end ----

TEST_F(HomeScreenTest, TheFadeHoldsThePointerAndTheDayAdvancesOnce) {
    Record().money = 1000;
    OpenHome();
    Click("restButton");
    EXPECT_EQ(TextOf("fixedCostText"), "-40");
    Click("endToday");
    EXPECT_FALSE(Driver::Active("SettlementPanel2"));
    Frames(30);
    // Nothing under the mask can start a second day's end or leave the scene mid-advance.
    for (const char* button : {"restButton", "gotoMarketButton", "gotoWorkingButton",
                               "settingButton", "phone", "accompanimentButton"})
        EXPECT_EQ(Driver::Click(button), "blocked by DynamicMask") << button;
    EXPECT_EQ(Record().businessDay, 1) << "the day moves on in the black, not before";
    // Long enough for the whole fade: afterwards the mask is gone, the day has moved on by one and
    // the home is still the active scene.
    Frames(6 * 60);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_EQ(Record().businessDay, 2);
    EXPECT_EQ(Record().money, 960);
    EXPECT_EQ(Driver::Find("DynamicMask"), nullptr);
    EXPECT_EQ(TextOf("moneyText"), "¥ 960");
    Click("restButton");
    EXPECT_TRUE(Driver::Active("SettlementPanel2"));
}

TEST_F(HomeScreenTest, GoingToTheBackgroundDuringTheFadeStoresNoHalfOfTheDaysEnd) {
    Record().isGo = true;
    Store().Save();  // a game worth keeping: going to the background saves it
    OpenHome();
    Click("restButton");
    Click("endToday");
    Frames(30);
    engine::Engine::NotifyApplicationPause(true);
    // Reads what was written to storage at the pause, not the record in memory, since the stored
    // copy is what a killed game would resume from.
    const auto away = StoredRecord();
    ASSERT_TRUE(away);
    EXPECT_EQ(away->at("maxPowerPerDay"), 40) << "the evening's rise without its day";
    for (const auto& log : away->at("operationLogs"))
        EXPECT_NE(log["_operationType"], static_cast<int>(OperationType::GotoRest))
            << "a rest logged without its day";
    // Resuming lets the interrupted day's end run to its finish, after which the new day and the
    // stamina rise are both in storage.
    engine::Engine::NotifyApplicationPause(false);
    Frames(6 * 60);
    const auto morning = *StoredRecord();
    EXPECT_EQ(morning["businessDay"], 2);
    EXPECT_GE(morning["maxPowerPerDay"], 41);
    EXPECT_LE(morning["maxPowerPerDay"], 42);
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::GotoRest), 1);
}

TEST_F(HomeScreenTest, TheClockStandsStillAtHomeAlsoAfterTheSettings) {
    Clock().SetDateTime(2026, 6, 1, 1, 59, 30);
    // Sets the clock going first, so that finding it stopped below is the work of opening the
    // home.
    Clock().ToggleTimeStop(false);
    OpenHome();
    EXPECT_TRUE(Clock().data->isTimeStopped);
    Click("settingButton");
    Click("SettingPanelUI/closeButton");
    Frames(120);
    // Closing the settings must not set the clock going again; second 30 is still there after 120
    // frames.
    EXPECT_TRUE(Clock().data->isTimeStopped);
    EXPECT_EQ(Clock().GetSecond(), 30);
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::OpenSetting), 1);
}

// ---- The dish panel ----

TEST_F(HomeScreenTest, DishPanelPagesOfThreeRowsAndTheProfitColours) {
    // Seven prepared lots, one a day, with the rates at the colour edges on the first page.
    const std::vector<int> rates{150, 51, 50, 149, 60, 60, 60};
    Record().foodItemCounts.clear();
    for (std::size_t i = 0; i < rates.size(); ++i)
        Record().foodItemCounts.push_back(
            DishLot(FoodType::ChickenWings, rates[i], 20260525 + static_cast<int>(i)));
    OpenHome();
    Click("accompanimentButton");
    // Seven rows fill pages of 3, 3 and 1. The text counts pages from 1, while ClampPage works
    // with indexes from 0.
    EXPECT_EQ(TextOf("pageText"), "1/3");
    EXPECT_FALSE(Driver::Active("DishPanelUI/emptyText"));
    EXPECT_FALSE(Interactable("prevButton"));
    EXPECT_TRUE(Interactable("nextButton"));
    // row, profit text, colour as bytes
    struct Row {
        const char* path;
        const char* text;
        engine::Color colour;
    };
    for (const Row& row :
         {Row{"DishItemUI[0]/profit", "150%", engine::Color::FromBytes(0xb0, 0x10, 0x10)},
          Row{"DishItemUI[1]/profit", "51%", engine::Color{0, 0, 0, 1}},
          Row{"DishItemUI[2]/profit", "50%", engine::Color::FromBytes(34, 105, 56)}}) {
        EXPECT_EQ(TextOf(row.path), row.text) << row.path;
        // Red marks a high rate, black a normal one and green a low one; 51 and 50 lie on either
        // side of a band's edge.
        EXPECT_EQ(Get<engine::Text>(row.path)->color, row.colour) << row.path;
    }
    // Two steps reach the last page, where the one remaining row uses the first place and the next
    // place is hidden.
    Click("nextButton");
    Click("nextButton");
    EXPECT_EQ(TextOf("pageText"), "3/3");
    EXPECT_TRUE(Driver::Active("DishItemUI[0]"));
    EXPECT_FALSE(Driver::Active("DishItemUI[1]"));
    EXPECT_FALSE(Interactable("nextButton"));
    EXPECT_TRUE(Interactable("prevButton"));

    // Saving writes the prices and leaves the panel empty until it is shown again, saying so.
    Click("saveButton");
    EXPECT_EQ(Feedback::TakeToasts().back(), "配菜完成");
    // The cleared list still counts as one page, hence 1/1 and not 0/0.
    EXPECT_EQ(TextOf("pageText"), "1/1");
    EXPECT_FALSE(Driver::Active("DishItemUI"));
    EXPECT_EQ(TextOf("DishPanelUI/emptyText"), "配菜已备好，再打开这里可以重新调价");
    EXPECT_FALSE(Interactable("nextButton"));
    Click("DishPanelUI/closeButton");
    EXPECT_FALSE(Driver::Active("AccompanimentPanel"));
    Click("accompanimentButton");
    EXPECT_EQ(TextOf("pageText"), "1/3");
}

TEST_F(HomeScreenTest, WithNothingBoughtTheDishPanelSendsThePlayerToTheMarket) {
    // Prepared lots and bought goods both give rows, so both must be empty for this text to show.
    Record().foodItemCounts.clear();
    Record().goodsCountData.clear();
    OpenHome();
    Click("accompanimentButton");
    EXPECT_FALSE(Driver::Active("DishItemUI"));
    EXPECT_EQ(TextOf("DishPanelUI/emptyText"), "还没有食材，先去市场买些吧");
}

TEST_F(HomeScreenTest, PlusAndMinusMoveTheRowPriceAndItsRate) {
    GoodsItem& wings = *GoodsItemManager::Instance->GetDishItem(GoodsId::ChickenWings);
    wings.currentPrice = 30;
    Store().AddGoodsCount(wings, 3);
    OpenHome();
    Click("accompanimentButton");
    EXPECT_EQ(TextOf("DishItemUI/countText"), "30串");  // the skewers the stall sells
    EXPECT_EQ(TextOf("DishItemUI/priceText"), "￥5/串");
    EXPECT_EQ(TextOf("DishItemUI/profit"), "66%");
    // One step for wings is 1: at 6 a unit sells for 60 against a cost of 30, a rate of 100.
    Click("DishItemUI/plusButton");
    EXPECT_EQ(TextOf("DishItemUI/priceText"), "￥6/串");
    EXPECT_EQ(TextOf("DishItemUI/profit"), "100%");
    // Five clicks go from 6 down to 1 and the other three are held there; at 1 the rate is (10 -
    // 30) * 100 / 30 = -66.6, shown as -66.
    for (int i = 0; i < 8; ++i)
        Click("DishItemUI/minusButton");
    EXPECT_EQ(TextOf("DishItemUI/priceText"), "￥1/串");
    EXPECT_EQ(TextOf("DishItemUI/profit"), "-66%");
    EXPECT_TRUE(Record().foodItemCounts.empty()) << "nothing is prepared before the save";
}

// ---- The room and the phone shop ----

// An entry says what the thing does; a tap on its picture tells its story in that place, and
// another tap goes back.
TEST_F(HomeScreenTest, APhoneProductTellsItsStoryOnATapOfItsPicture) {
    OpenHome();
    Click("phone");
    Click("catPin");
    // The index counts the shop's entries from 0; before anything is bought, 5 is the air
    // conditioner.
    EXPECT_TRUE(Driver::Active("PhoneProduct[5]/productEffect"));
    EXPECT_FALSE(Driver::Active("PhoneProduct[5]/productDesc"));
    Click("PhoneProduct[5]/productImage");
    EXPECT_EQ(TextOf("PhoneProduct[5]/productDesc"), "夏夜也能睡个好觉。");
    EXPECT_FALSE(Driver::Active("PhoneProduct[5]/productEffect"));
    EXPECT_FALSE(Driver::Active("PhoneProduct[4]/productDesc")) << "the others keep their use";
    Click("PhoneProduct[5]/productImage");
    EXPECT_TRUE(Driver::Active("PhoneProduct[5]/productEffect"));
    EXPECT_FALSE(Driver::Active("PhoneProduct[5]/productDesc"));
}

// The flower pot gives way to the air conditioner: the pot shows until the other is owned. Closing
// the phone is enough to see the change, the home need not be opened again.
TEST_F(HomeScreenTest, ABoughtProductAppearsInTheRoomAtOnce) {
    Record().money = 5000;
    OpenHome();
    EXPECT_TRUE(Driver::Active("flowerPot"));
    EXPECT_FALSE(Driver::Active("airConditioner"));
    Click("phone");
    Click("catPin");
    EXPECT_TRUE(Driver::Active("phoneInner"));
    EXPECT_EQ(TextOf("PhoneProduct[5]/productName"), "空调");
    Click("PhoneProduct[5]/payBtn");
    Frames(1);
    EXPECT_EQ(Record().money, 5000 - 1800);
    EXPECT_EQ(Feedback::TakeToasts().back(), "购买成功：空调");
    EXPECT_NE(TextOf("PhoneProduct[5]/productName"), "空调") << "sold, it leaves the shop";
    EXPECT_FALSE(Driver::Active("temp_text"));
    Click("phoneCloseButton");
    EXPECT_TRUE(Driver::Active("airConditioner"));
    EXPECT_FALSE(Driver::Active("flowerPot"));
}

TEST_F(HomeScreenTest, TheRoomShowsWhatIsOwnedInTheLookChosen) {
    OpenHome();
    auto* room = Get<FurnitureAndAppliancesController>("FurnitureAndAppliancesController");
    ASSERT_NE(room, nullptr);
    // owned products, slot, shown, picture when shown
    struct Case {
        std::vector<PhoneProductId> owned;
        const char* slot;
        bool shown;
        const char* art;
    };
    using P = PhoneProductId;
    // The list is a temporary, which the range loop keeps alive until its last pass. With both
    // refrigerators owned the big one shows, though the small one stands first in owned.
    for (const Case& c :
         std::vector<Case>{{{}, "bed", true, "home/bed_old_day"},
                           {{P::BedNew}, "bed", true, "home/bed_new_day"},
                           {{}, "refrigerator", false, ""},
                           {{P::RefrigeratorGrade3}, "refrigerator", true, "home/fridge_small_day"},
                           {{P::RefrigeratorGrade3, P::RefrigeratorGrade1},
                            "refrigerator",
                            true,
                            "home/fridge_big_day"},
                           {{}, "runningCar", false, ""},
                           {{P::Ebike, P::Sticker}, "eBike", true, "home/ebike_day"},
                           {{P::Ebike, P::Sticker}, "sticker", true, "home/sticker_day"},
                           {{P::AirConditioner}, "flowerPot", false, ""}}) {
        Record().phoneProduct = c.owned;
        // Applies the changed ownership at once; true chooses the day pictures, hence the _day
        // names in the table.
        room->setHomeBgi(true);
        const std::string slot = std::string("FurnitureAndAppliancesController/") + c.slot;
        EXPECT_EQ(Driver::Active(slot), c.shown) << c.slot << " with " << c.owned.size();
        if (c.shown) {
            EXPECT_EQ(ArtOf(slot), c.art) << c.slot;
        }
    }

    Click("modeNight");
    EXPECT_EQ(ArtOf("homeBgi"), "home/room_night");
    EXPECT_EQ(ArtOf("desk"), "home/desk_night");
    EXPECT_EQ(StoredRecord()->at("homeMode"), 0);
    Click("modeDayTime");
    EXPECT_EQ(ArtOf("homeBgi"), "home/room_day");
    EXPECT_EQ(StoredRecord()->at("homeMode"), 1);
}

TEST_F(HomeScreenTest, TheRunningMachineTrainsOnceADay) {
    Record().phoneProduct = {PhoneProductId::RunningCar};
    // A run costs 5 of the stamina, 20 - 5 = 15, and lifts the daily maximum to 41 or more.
    Record().currentPower = 20;
    OpenHome();
    Click("runningCar");
    EXPECT_EQ(Record().currentPower, 15);
    EXPECT_GE(Record().maxPowerPerDay, 41);
    Click("runningCar");
    EXPECT_EQ(Feedback::TakeToasts().back(), "一天只能锻炼一次");
    EXPECT_EQ(Record().currentPower, 15);
}

// ---- The history ----

TEST_F(HomeScreenTest, TheHistoryShowsEachRangesDaysAndATappedDaysFigures) {
    Record().dayHistory = FortyDays();
    OpenHome();
    Click("historyButton");
    ASSERT_TRUE(Driver::Active("HistoryPanel"));
    EXPECT_FALSE(Driver::Active("HistoryPanel/emptyText"));
    // range, view -> the days drawn
    const struct {
        const char* range;
        const char* view;
        const char* chart;
        int days;
    } ranges[] = {
        {"range30Button", "moneyButton", "moneyChart", 30},
        {"rangeAllButton", "moneyButton", "moneyChart", 40},
        {"range7Button", "moneyButton", "moneyChart", 7},
        {"rangeAllButton", "serviceButton", "serviceChart", 40},
        {"range30Button", "serviceButton", "serviceChart", 30},
    };
    // The last row leaves the service chart at 30 days, and the tap below depends on that; a row
    // added after it could move the tapped day.
    for (const auto& r : ranges) {
        Click(r.range);
        Click(r.view);
        EXPECT_EQ(Driver::Count(std::string(r.chart) + "/bar"), r.days) << r.range << r.view;
        if (std::string(r.chart) == "moneyChart") {
            EXPECT_EQ(Driver::Count("moneyChart/point"), r.days) << r.range;
        }
    }

    // A tap on the 21st of the last 30 days shows that day, 40 - 30 + 20 from the first.
    const game::DayEntry& day = Record().dayHistory[30];
    const engine::Rect chart = Get<engine::RectTransform>("serviceChart")->screenRect();
    // The range has 30 equal columns; 20.5 / 30 is the middle of the 21st, so rounding at a
    // column's edge cannot pick a neighbour.
    const engine::Vector2 at{chart.x + chart.width * 20.5f / 30.0f, chart.y + chart.height / 2};
    // A raw press and release is used because the place within the chart matters. The frame
    // between them lets the press be handled before the release arrives.
    engine::Input::PushPointerDown(at);
    Frames(1);
    engine::Input::PushPointerUp(at);
    Frames(1);
    EXPECT_TRUE(Driver::Active("serviceChart/pickedDay"));
    const std::string detail = TextOf("dayDetail");
    // Index 30 is day number 31, and 22 April plus 30 days is 22 May. The first line of the detail
    // ends at the newline, and {:+} prints the profit with its sign.
    EXPECT_EQ(detail.substr(0, detail.find('\n')),
              fmt::format("5月22日 第31天  收盘 ¥{}  盈亏 {:+}", day.money,
                          game::day_history::Profit(day)));
    EXPECT_NE(detail.find(fmt::format("服务 {} 单  完美 {}", day.served, day.perfect)),
              std::string::npos);

    // The dishes of the range, the most skewers first.
    Click("dishButton");
    // Chives sell two skewers a service and wings one, though wings bring four fifths of the
    // income: the order goes by skewers.
    EXPECT_EQ(TextOf("dishTable/dishName[0]"), "韭菜");
    EXPECT_EQ(TextOf("dishTable/dishName[1]"), "鸡翅");
    EXPECT_EQ(Driver::Count("dishTable/dishBar"), 2);

    ASSERT_EQ(Driver::Key("Escape"), "");
    Frames(1);
    EXPECT_FALSE(Driver::Active("HistoryPanel"));
}

TEST_F(HomeScreenTest, WithoutHistoryThePanelSaysSoInOneLine) {
    OpenHome();
    Click("historyButton");
    EXPECT_TRUE(Driver::Active("HistoryPanel/emptyText"));
    EXPECT_FALSE(Driver::Active("moneyChart"));
    EXPECT_FALSE(Driver::Active("dayDetail"));
}

// ---- Tasks and achievements ----

TEST_F(HomeScreenTest, TheTaskPanelHandsInIncomeTasksAndOffersTheReachedOnes) {
    // The unlock task measures total income against targetCount, while the second counts logged
    // operations of one type and pays a reward.
    TaskData unlock;
    unlock.taskId = "lobster";
    unlock.taskType = TaskType::UnlockGoods;
    unlock.targetCount = 5000;
    unlock.goodsId = GoodsId::Lobster;
    TaskData serve;
    serve.taskId = "serve";
    serve.taskName = "出餐1次";
    serve.taskType = TaskType::OperationTask;
    serve.operationType = OperationType::OrderReady;
    serve.targetCount = 1;
    serve.rewardMoney = 50;
    TaskManager::Instance->taskList = {unlock, serve};
    // Locked first, so that finding it unlocked shows the task was handed in.
    GoodsItemManager::Instance->GetDishItem(GoodsId::Lobster)->isUnLock = false;
    Record().totalIncome = 5000;
    const int money = Record().money;
    OpenHome();

    Click("taskButton");
    // The income task needs no click of its own and leaves no row, so TaskItem below is the
    // serving task.
    EXPECT_TRUE(GoodsItemManager::Instance->GetDishItem(GoodsId::Lobster)->isUnLock);
    EXPECT_EQ(TextOf("TaskItem/nameText"), "出餐1次");
    EXPECT_EQ(TextOf("TaskItem/progressText"), "0/1");
    EXPECT_FALSE(Driver::Active("TaskItem/submitButton"));
    // A logged operation updates the open panel.
    TaskManager::Instance->AddOperationLog(OperationType::OrderReady);
    Frames(1);
    EXPECT_EQ(TextOf("TaskItem/progressText"), "1/1");
    Click("TaskItem/submitButton");
    EXPECT_EQ(Record().money, money + 50);
    EXPECT_FALSE(Driver::Active("TaskItem"));
    EXPECT_TRUE(Driver::Active("TaskPanel/emptyText"));
    EXPECT_EQ(StoredRecord()->at("taskIds"), (std::vector<std::string>{"lobster", "serve"}));
}

TEST_F(HomeScreenTest, TheAchievementPanelSortsReachedAndOpenEntries) {
    std::vector<AchievementData> list(10);
    for (int i = 0; i < 10; ++i) {
        list[i].id = i + 1;
        list[i].title = "成就" + std::to_string(i + 1);
        list[i].target = 10;
        // The first three stand at 10 of 10 and the other seven at 0, which gives the 3 / 10 and
        // the columns of 3 and 7.
        list[i].progress = i < 3 ? 10 : 0;
    }
    // The tenth entry is the last of the seven open ones, so it lands at index 6 on the right.
    list[9].achievementType = AchievementType::Difficult;
    AchievementManager::Instance->achievementList = list;
    OpenHome();
    Click("achievementButton");
    EXPECT_EQ(TextOf("countText"), " 3 / 10");
    EXPECT_EQ(Driver::Find("leftRoot")->childCount(), 3u);
    EXPECT_EQ(Driver::Find("rightRoot")->childCount(), 7u);
    EXPECT_FALSE(Driver::Active("leftEmptyText"));
    EXPECT_TRUE(Driver::Active("leftRoot/AchievementItemUI/finishObj"));
    // The open difficult entry: the special trophy and card, but no mark.
    EXPECT_EQ(TextOf("rightRoot/AchievementItemUI[6]/titleText"), "成就10");
    // The special art goes by the achievement's type and not by its being reached.
    EXPECT_EQ(ArtOf("rightRoot/AchievementItemUI[6]/cup"), "achievement/cup_special");
    EXPECT_EQ(ArtOf("rightRoot/AchievementItemUI[6]/background"), "achievement/card_special");
    EXPECT_FALSE(Driver::Active("rightRoot/AchievementItemUI[6]/finishObj"));
    Click("returnBtn");
    EXPECT_FALSE(Driver::Active("AchievementPanel"));
}

// ---- Leaving home ----

TEST_F(HomeScreenTest, LeavingHomeForTheMarketAndTheStall) {
    // The trip to the market costs 5 but needs 6: with 5 it is refused, with 6 it leaves 1.
    Record().currentPower = 5;
    OpenHome();
    Click("gotoMarketButton");
    // The market refuses with a sound and no toast, the stall with a toast that asks for coal.
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"reject_click"});
    EXPECT_TRUE(Feedback::TakeToasts().empty());
    Click("gotoWorkingButton");
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"补充一点炭吧"});
    EXPECT_EQ(Scene(), "Home");

    Record().currentPower = 6;
    Click("gotoMarketButton");
    ExpectPassage("Home", "Market");
    EXPECT_EQ(Record().currentPower, 1);

    // The first evening opens the neighbour's introduction, later ones walk to the stall.
    Store().AddGoodsCount(*GoodsItemManager::Instance->GetDishItem(GoodsId::Coal), 10);
    // A prepared lot, coal and seasoning time together let the stall open.
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 60)};
    for (SeasonTimeData& season : Record().seasonTimeDatas)
        season.remainTime = 50;
    // The day is set after the home has opened, so it is read at the click. isGo goes back to
    // false in each pass, so the true found below comes from this departure.
    for (const int businessDay : {0, 1}) {
        OpenHome();
        Record().businessDay = businessDay;
        Record().isGo = false;
        Feedback::TakeToasts();
        Click("gotoWorkingButton");
        EXPECT_TRUE(Feedback::TakeToasts().empty());
        Frames(1);
        if (businessDay == 0)
            EXPECT_EQ(Scene(), "GameIntroduction");
        else
            ExpectPassage("Home", "WorkPlace");
        EXPECT_TRUE(Record().isGo);
        EXPECT_EQ(Clock().GetHour(), 18);
    }
}

// ---- The new day, the first day's guide and the stamina bar ----

TEST_F(HomeScreenTest, TheNewDayIsAnnouncedAfterTheFadeForTwoSecondsOrUntilATap) {
    Clock().SetDateTime(2026, 9, 30, 12, 0, 0);
    OpenHome();
    EXPECT_FALSE(Driver::Active("newDayCard"));
    Click("restButton");
    Click("endToday");
    // The card comes up somewhere in the 60 frames after this wait and is gone 90 frames later.
    Frames(5 * 60);
    EXPECT_FALSE(Driver::Active("newDayCard")) << "not before the fade has cleared";
    Frames(60);
    EXPECT_TRUE(Driver::Active("newDayCard"));
    // The record starts at 1 and the rest makes it 2; the card counts from 1 where the record
    // counts from 0, hence day 3.
    EXPECT_EQ(TextOf("newDayCard/dayText"), "第3天");
    EXPECT_EQ(TextOf("newDayCard/dateText"), "10月1日 周四 国庆节");
    Frames(90);
    EXPECT_FALSE(Driver::Active("newDayCard"));

    Click("restButton");
    Click("endToday");
    Frames(6 * 60);
    EXPECT_EQ(TextOf("newDayCard/dateText"), "10月2日 周五 国庆节");
    Click("newDayCard");
    EXPECT_FALSE(Driver::Active("newDayCard"));
    Click("restButton");
    EXPECT_TRUE(Driver::Active("SettlementPanel2")) << "the card leaves the home as it was";
}

// The seventh day's card has the week's line and is taller by it; the next day's has neither.
TEST_F(HomeScreenTest, EverySeventhDayTheNewDayCardReviewsTheWeek) {
    std::vector<DayEntry> days = FortyDays();
    // Thirteen days are behind, so the first rest brings businessDay to 14, a multiple of 7 with a
    // week to review, and the second to 15.
    days.resize(13);
    Record().dayHistory = days;
    Record().businessDay = 13;
    OpenHome();
    std::vector<float> heights;
    for (const bool weekEnd : {true, false}) {
        Click("restButton");
        Click("endToday");
        Frames(6 * 60);
        ASSERT_TRUE(Driver::Active("newDayCard"));
        EXPECT_EQ(Driver::Active("newDayCard/weekText"), weekEnd);
        if (weekEnd) {
            EXPECT_EQ(TextOf("newDayCard/weekText"),
                      day_history::WeekReview(Record().dayHistory, 14));
            EXPECT_EQ(TextOf("newDayCard/weekText").rfind("本周收入 ¥", 0), 0u);
        }
        heights.push_back(Get<engine::RectTransform>("newDayCard")->sizeDelta.y);
        Click("newDayCard");
    }
    EXPECT_GT(heights[0], heights[1]);
}

TEST_F(HomeScreenTest, TheFirstDayPointsTheWayOneStepAtATimeAndNeverAgain) {
    // Collects the visible marks in a fixed order; comparing the full list also proves that no
    // second mark shows.
    const auto shown = [] {
        std::vector<std::string> marks;
        for (const char* mark : {"marketGuide", "prepareGuide", "stallGuide"})
            if (Driver::Active(mark)) marks.push_back(mark);
        return marks;
    };
    using Marks = std::vector<std::string>;
    Record().businessDay = 0;
    OpenHome();
    EXPECT_EQ(shown(), Marks{"marketGuide"});
    EXPECT_EQ(TextOf("marketGuide/guideText"), "先去市场买些食材和炭");
    Click("gotoMarketButton");
    ExpectPassage("Home", "Market");

    OpenHome();  // back from the market
    // A visit to the market completes the first step, even though nothing was bought in this test.
    EXPECT_EQ(shown(), Marks{"prepareGuide"});
    EXPECT_EQ(TextOf("prepareGuide/guideText"), "点备菜，把食材做成配菜");
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 60)};
    // The marks follow the record from frame to frame, without opening the home again.
    Frames(1);
    EXPECT_EQ(shown(), Marks{}) << "no coal yet: the stall cannot open";
    Store().AddGoodsCount(*GoodsItemManager::Instance->GetDishItem(GoodsId::Coal), 10);
    for (SeasonTimeData& season : Record().seasonTimeDatas)
        season.remainTime = 50;
    Frames(1);
    EXPECT_EQ(shown(), Marks{"stallGuide"});
    Click("gotoWorkingButton");
    // Three finished steps. The count is kept in the record, so later changes to the goods do not
    // bring a mark back.
    EXPECT_EQ(Record().firstDayGuide, 3);

    // Done steps stay done, though the dishes are gone again and the day is still the first.
    Record().isGo = false;
    Record().foodItemCounts.clear();
    OpenHome();
    EXPECT_EQ(shown(), Marks{});
}

TEST_F(HomeScreenTest, EverySpendOfStaminaRisesFromTheBarAndATapExplainsThem) {
    Record().phoneProduct = {PhoneProductId::RunningCar};
    Record().currentPower = 20;
    OpenHome();
    EXPECT_FALSE(Driver::Active("staminaSpend"));
    Click("runningCar");
    // The sign in this text is the minus sign U+2212, not the hyphen of the cost text, and the
    // comparison is exact.
    EXPECT_EQ(TextOf("staminaSpend"), "−5");
    Frames(80);
    EXPECT_FALSE(Driver::Active("staminaSpend")) << "it fades and goes";

    // The market's spend happens as the home is left: the home's bar shows it on the way back.
    Click("gotoMarketButton");
    ExpectPassage("Home", "Market");
    OpenHome();
    EXPECT_EQ(TextOf("staminaSpend"), "−5");

    Click("staminaButton");
    EXPECT_TRUE(Driver::Active("staminaHelpPanel"));
    // The machine's line reads as done because it was used above, and the last number is taken
    // from the record because training has raised it.
    EXPECT_EQ(TextOf("staminaHelpPanel/helpText"),
              "去市场: −5 (至少要有 6)\n点烤串翻面: −1\n加一块炭: −1\n"
              "跑步机锻炼: 今天已经练过了\n休息后恢复到 " +
                  std::to_string(Record().maxPowerPerDay));
    Click("staminaHelpPanel/card");
    EXPECT_FALSE(Driver::Active("staminaHelpPanel"));
}

}  // namespace
