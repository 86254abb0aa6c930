/*
 * Runs the phone's shop, relief and training, the tasks and the achievements on live services: a
 * test sets fields of the shared record, calls an operation, then reads back money, stamina,
 * toasts or progress. Taking the toasts empties them, so a comparison covers what was raised since
 * the last take. Tests on HomeTest start with the services running; those on GameTest store a
 * record text first and then call StartServices, which loads it.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "game/Common/Achievement/AchievementManager.h"
#include "game/Home/Phone/HomeFurnishingRules.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

class PhoneTest : public HomeTest {
  protected:
    static PhoneProductDataManager& Shop() { return *PhoneProductDataManager::Instance; }
    static const PhoneProductData& Product(PhoneProductId id) {
        return *Shop().getPhoneProductDataById(id);
    }
};

// The limit is inclusive: 201 is refused with a toast, 200 is accepted and grows to 300.
TEST_F(PhoneTest, ReliefUpToTwoHundred) {
    Record().money = 201;
    EXPECT_FALSE(furnishing::ClaimRelief());
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"金钱小于200"});
    Record().money = 200;
    EXPECT_TRUE(furnishing::ClaimRelief());
    EXPECT_EQ(Record().money, 300);
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"收到救济金100"});
}

TEST_F(PhoneTest, PayingWithExactMoneyAndTheHandmadeSwap) {
    const PhoneProductData& ebike = Product(PhoneProductId::Ebike);
    // One short of the price is refused with the reject sound; the exact price is accepted and
    // leaves 0, so the comparison must allow equality.
    Record().money = ebike.productPrice - 1;
    EXPECT_FALSE(Shop().pay(ebike));
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"reject_click"});
    Record().money = ebike.productPrice;
    EXPECT_TRUE(Shop().pay(ebike));
    EXPECT_EQ(Record().money, 0);
    for (const PhoneProductData* open : Shop().getNoPayList())
        EXPECT_NE(open->productId, PhoneProductId::Ebike);

    // Buying IamHeigher takes AutoAddSeason away, but buying AutoAddSeason afterwards leaves
    // IamHeigher in place, so the swap works in one direction and both can end up owned.
    Record().money = 100000;
    Shop().pay(Product(PhoneProductId::AutoAddSeason));
    Shop().pay(Product(PhoneProductId::IamHeigher));
    EXPECT_FALSE(Shop().isHasPhoneProduct(PhoneProductId::AutoAddSeason));
    Shop().pay(Product(PhoneProductId::AutoAddSeason));
    EXPECT_TRUE(Shop().isHasPhoneProduct(PhoneProductId::AutoAddSeason));
    EXPECT_TRUE(Shop().isHasPhoneProduct(PhoneProductId::IamHeigher));
}

TEST_F(PhoneTest, TheStickerDrawsItsBonusOnlyWhenBought) {
    const PhoneProductData& sticker = Product(PhoneProductId::Sticker);
    Record().money = sticker.productPrice - 1;
    EXPECT_FALSE(furnishing::BuyProduct(sticker));
    EXPECT_EQ(Record().money, sticker.productPrice - 1);
    Record().money = sticker.productPrice;
    EXPECT_TRUE(furnishing::BuyProduct(sticker));
    // The exact price leaves 0 after paying, so what is held now is the bonus alone: nothing, 100
    // or 500. The draw is random and the test accepts each outcome.
    EXPECT_THAT(Record().money, ::testing::AnyOf(0, 100, 500));
}

TEST_F(PhoneTest, TrainingOnceADayWithMoreThanFourStamina) {
    Record().currentPower = 4;
    EXPECT_FALSE(furnishing::TrainOnRunningCar());
    EXPECT_TRUE(Feedback::TakeToasts().empty());
    Record().currentPower = 5;
    EXPECT_TRUE(furnishing::TrainOnRunningCar());
    EXPECT_EQ(Record().currentPower, 0);
    EXPECT_GE(Record().maxPowerPerDay, 41);
    EXPECT_EQ(Record().runningCarClickTime, std::vector<std::string>{"20260522"});
    // Stamina is filled up again so that the day's key, not a lack of stamina, is what refuses
    // this try.
    Record().currentPower = 20;
    EXPECT_FALSE(furnishing::TrainOnRunningCar());
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"一天只能锻炼一次"});
}

TEST_F(PhoneTest, TheSameDayOfTheNextYearIsANewDayForTraining) {
    EXPECT_TRUE(furnishing::TrainOnRunningCar());
    // 2027-05-22 and 2028-05-22 share month and day with the first training, so a key without the
    // year would refuse them; 2026-05-23 is the plain next day.
    for (const auto& [year, month, day] : {std::tuple{2026, 5, 23}, {2027, 5, 22}, {2028, 5, 22}}) {
        Clock().SetDateTime(year, month, day, 9, 0, 0);
        Record().currentPower = 20;
        EXPECT_TRUE(furnishing::TrainOnRunningCar()) << year << "-" << month << "-" << day;
        // Only the day the rule asks about is kept.
        EXPECT_EQ(Record().runningCarClickTime.size(), 1u);
    }
    EXPECT_EQ(Record().runningCarClickTime, std::vector<std::string>{"20280522"});
}

// A record of an older version keeps "MMdd" keys of every day the machine was used, each
// written once, in order of use.
using OldTrainingDaysTest = GameTest;

// The stored keys are converted while the services start, and only the last one can stand for
// today. With 0520, 0601 on 2027-06-01 it becomes 20270601 and blocks training; in 0601, 0602,
// 0715 the match is not last, so the list comes back empty.
TEST_F(OldTrainingDaysTest, LoadAsTheLastUseAtMostAndTrainOnEveryOtherDay) {
    // stored keys, the record's date, trains that day, the keys kept on loading
    struct Case {
        const char* keys;
        const char* date;
        bool trains;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        // used on the record's month and day last: taken as today's (it may be a year old)
        {R"(["0520","0601"])", R"({"year":2027,"month":6,"day":1})", false, {"20270601"}},
        // used on that month and day, then on others: a year before at the latest
        {R"(["0601","0602","0715"])", R"({"year":2027,"month":6,"day":1})", true, {}},
        {R"(["0601"])", R"({"year":2026,"month":6,"day":2})", true, {}},
        {R"([])", R"({"year":2026,"month":6,"day":1})", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " on " + c.date);
        StartProcess();
        StoreRecordText(std::string(R"({"runningCarClickTime":)") + c.keys + R"(,"gameTimeData":)" +
                        c.date + "}");
        StartServices();
        // Compared before training, which writes a key of its own into the list.
        EXPECT_EQ(Record().runningCarClickTime, c.kept);
        EXPECT_EQ(furnishing::TrainOnRunningCar(), c.trains);
    }
}

class TaskTest : public HomeTest {
  protected:
    static TaskManager& Tasks() { return *TaskManager::Instance; }
    // Sets both the goods and the operation whatever the type, so one builder serves unlock and
    // operation tasks alike. The hand-in test counts on the reward of 50.
    static TaskData Task(const std::string& id, TaskType type, int target) {
        TaskData task;
        task.taskId = id;
        task.taskType = type;
        task.targetCount = target;
        task.rewardMoney = 50;
        task.goodsId = GoodsId::Lobster;
        task.operationType = OperationType::OrderReady;
        return task;
    }
};

TEST_F(TaskTest, FourShownAndHandingOneInBringsTheNext) {
    Tasks().taskList.clear();
    for (int i = 0; i < 6; ++i)
        Tasks().taskList.push_back(Task("t" + std::to_string(i), TaskType::OperationTask, 1));
    // With t1 locked the four places go to t0, t2, t3 and t4. Handing in t0 frees one, and t5
    // moves in at the end.
    Tasks().taskList[1].isUnlocked = false;
    std::vector<TaskData*> shown = Tasks().GetDisplayTaskData();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->taskId, "t0");
    EXPECT_EQ(shown[1]->taskId, "t2");
    const int money = Record().money;
    Tasks().SubmitTask("t0");
    EXPECT_EQ(Record().money, money + 50);
    EXPECT_EQ(Tasks().GetDisplayTaskData().back()->taskId, "t5");
    EXPECT_EQ(StoredRecord()->at("taskIds"), (std::vector<std::string>{"t0"}));
    Tasks().SubmitTask("nothing");
    EXPECT_EQ(Record().money, money + 50);
}

TEST_F(TaskTest, IncomeTasksHandThemselvesInOnce) {
    Tasks().taskList = {Task("lobster", TaskType::UnlockGoods, 5000)};
    GoodsItemManager::Instance->GetDishItem(GoodsId::Lobster)->isUnLock = false;
    Record().totalIncome = 4999;
    Tasks().SubmitReachedUnlockTasks();
    EXPECT_FALSE(Tasks().taskList[0].isFinished);
    Record().totalIncome = 5000;
    Tasks().SubmitReachedUnlockTasks();
    // The repeated call finds the task finished and must not add its id to the record again, which
    // would leave two entries.
    Tasks().SubmitReachedUnlockTasks();
    EXPECT_TRUE(GoodsItemManager::Instance->GetDishItem(GoodsId::Lobster)->isUnLock);
    EXPECT_EQ(Record().taskIds, std::vector<std::string>{"lobster"});
}

TEST_F(TaskTest, OperationProgressCountsLoggedOperations) {
    // The task is not put into taskList: MeasureProgress works from the one it is given. For an
    // operation task it counts the logged operations, for a ServeCustomer task it returns the
    // task's own currentCount.
    const TaskData task = Task("serve", TaskType::OperationTask, 10);
    for (int i = 0; i < 10; ++i)
        Tasks().AddOperationLog(OperationType::OrderReady);
    EXPECT_EQ(Tasks().MeasureProgress(task), 10);
    TaskData serve = Task("c", TaskType::ServeCustomer, 3);
    serve.currentCount = 2;
    EXPECT_EQ(Tasks().MeasureProgress(serve), 2);
}

class AchievementTest : public HomeTest {
  protected:
    static AchievementManager& Achievements() { return *AchievementManager::Instance; }
    static AchievementData Entry(int id, AchievementValueType type, int target) {
        AchievementData entry;
        entry.id = id;
        entry.title = "t";
        entry.target = target;
        entry.AchievementValueType = type;
        return entry;
    }
};

// Ten reviews leave the rate at 0; the eleventh makes it count, as 6 * 100 / 11 = 54.5 cut down to
// 54. With 100 good and 5 bad it is 95.2, kept as 95.
TEST_F(AchievementTest, RatesCountFromElevenReviews) {
    Achievements().achievementList = {Entry(1, AchievementValueType::ReviewGoodRate, 90),
                                      Entry(2, AchievementValueType::Perfect, 90)};
    Record().goodReviewNum = 6;
    Record().badReviewNum = 4;
    Achievements().updateProgress();
    EXPECT_EQ(Achievements().achievementList[0].progress, 0);
    Record().badReviewNum = 5;
    Achievements().updateProgress();
    EXPECT_EQ(Achievements().achievementList[0].progress, 54);
    EXPECT_EQ(Achievements().achievementList[1].progress, 54);
    Record().goodReviewNum = 100;
    // Once AutoAddSeason is owned the Perfect entry stops moving: it keeps 54 while the good rate,
    // fed by the same reviews, goes on to 95.
    Record().phoneProduct = {PhoneProductId::AutoAddSeason};
    Achievements().updateProgress();
    EXPECT_EQ(Achievements().achievementList[0].progress, 95);
    EXPECT_EQ(Achievements().achievementList[1].progress, 54);
}

TEST_F(AchievementTest, AReachedEntryStaysReachedAndIsSavedOnce) {
    Achievements().achievementList = {Entry(1, AchievementValueType::Money, 1000),
                                      Entry(2, AchievementValueType::GameTime, 3)};
    Record().money = 1200;
    Achievements().updateProgress();
    // The money falls below the target again, yet the entry keeps the 1200 at which it was
    // reached, and the second update adds no second entry to the record.
    Record().money = 300;
    Achievements().updateProgress();
    EXPECT_EQ(Achievements().GetFinishCount(), 1);
    EXPECT_EQ(Achievements().achievementList[0].progress, 1200);
    EXPECT_EQ(Record().achievementDatas.size(), 1u);
}

// Started on a stored record: the reached achievements and the handed-in tasks come back.
using ProgressRestoreTest = GameTest;

TEST_F(ProgressRestoreTest, StartRestoresReachedAchievementsAndFinishedTasks) {
    // id 1 is a shipped achievement, 99 none; serve_10 a shipped task.
    StoreRecordText(R"({"achievementDatas":[{"id":1,"progress":5200},{"id":99,"progress":7}],)"
                    R"("taskIds":["serve_10"]})");
    StartServices();
    const AchievementManager& achievements = *AchievementManager::Instance;
    EXPECT_EQ(achievements.GetFinishCount(), 1);
    EXPECT_EQ(achievements.isEnded().front().id, 1);
    EXPECT_EQ(achievements.isEnded().front().progress, 5200);
    for (TaskData* task : TaskManager::Instance->GetDisplayTaskData())
        EXPECT_NE(task->taskId, "serve_10");
    // The display list shows only a few tasks, so a missing serve_10 proves little by itself; the
    // count over the whole list shows that exactly one task came back as finished.
    int finished = 0;
    for (const TaskData& task : TaskManager::Instance->taskList)
        finished += task.isFinished;
    EXPECT_EQ(finished, 1);
}

}  // namespace
