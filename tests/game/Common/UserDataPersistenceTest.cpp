/*
 * Checks when the player's record reaches storage and what becomes of it on a save, a failed save,
 * a quit, a restart or unreadable stored text. The tests change the live record through Record()
 * or Store(), then compare it with StoredRecord() or with the files in the data folder. Text that
 * a run should find at its start has to be put in place before StartServices(). Expected save
 * stamps and file names come from a device clock standing at 2026-06-01 12:30:00, while the date
 * inside gameTimeData comes from the game's own clock.
 */
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/Feedback.h"
#include "tests/FileSizeLimit.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

using UserDataStore = GameTest;

TEST_F(UserDataStore, FirstLaunchCompletesTheSeasoningsAndWritesNothing) {
    // StartServices() would not do here: other tests find the seasonings already filled in after
    // it, and this one must see the list while it is still empty.
    game::EnsureRuleServices();
    EXPECT_TRUE(Record().seasonTimeDatas.empty());  // completed on the first frame
    Frames(1);
    EXPECT_EQ(Record().money, 2000);
    EXPECT_EQ(Record().currentPower, 40);
    ASSERT_EQ(Record().seasonTimeDatas.size(), 8u);
    const auto& items = SeasonManager::Instance->seasonItems;
    // The stock follows the catalogue's order, so entry i is compared with item i.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SeasonTimeData& stock = Record().seasonTimeDatas[i];
        EXPECT_EQ(stock.seasonType, items[i]->seasonType);
        EXPECT_EQ(stock.seasonName, items[i]->seasonName);
        EXPECT_EQ(stock.seasonIcon, items[i]->bottleSprite);
        EXPECT_EQ(stock.remainTime, 0);
    }
    EXPECT_EQ(*engine::AssetRegistry::Instance().NameOf(Record().seasonTimeDatas[0].seasonIcon),
              "season/cumin_bottle");
    // Leaving the game writes nothing for a record that was neither loaded nor begun with
    // InitUserData(), so a mere first launch leaves no file behind.
    engine::Engine::NotifyApplicationQuit();
    engine::Engine::NotifyApplicationPause(true);
    EXPECT_TRUE(FilesInDataFolder().empty());
}

TEST_F(UserDataStore, AStoredSeasoningListIsUsedAsStored) {
    // One seasoning is stored where a fresh record gets eight. A list that is not empty is taken
    // as it is and not topped up from the catalogue.
    StoreRecordText(R"({"seasonTimeDatas":[{"seasonType":3,"seasonName":"芝麻","remainTime":9}]})");
    StartServices();
    ASSERT_EQ(Record().seasonTimeDatas.size(), 1u);
    EXPECT_EQ(Record().seasonTimeDatas[0].remainTime, 9);
    EXPECT_FALSE(Record().seasonTimeDatas[0].seasonIcon);  // after a restart: no picture
}

TEST_F(UserDataStore, AMissingClockRecordIsRepairedOnTheFirstFrame) {
    game::EnsureRuleServices();
    // The clock data is dropped before any frame has run, so the repair and its log message both
    // have to come from the first frame.
    Record().gameTimeData = nullptr;
    Frames(1);
    ASSERT_TRUE(Record().gameTimeData);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "userData.gameTimeData==null"));
}

TEST_F(UserDataStore, ANewGameKeepsOnlyTheAchievements) {
    StartServices();
    // These values differ from what a new game starts with, so a field that was not reset would
    // show. Power must return to 40, not to the raised daily maximum of 50.
    Record().achievementDatas.push_back({1, "first", "", 1, 1, {}, {}});
    Record().money = 5;
    Record().phoneProduct = {PhoneProductId::Ebike};
    Record().redeemCodes = {"CODE"};
    Record().maxPowerPerDay = 50;
    Record().currentPower = 3;
    Record().seasonTimeDatas[0].remainTime = 30;
    const auto oldClock = Record().gameTimeData;
    UserData& live = Record();

    Store().InitUserData();
    EXPECT_EQ(&Record(), &live);  // references to the live record stay valid
    EXPECT_EQ(Record().money, 2000);
    EXPECT_EQ(Record().currentPower, 40);
    EXPECT_TRUE(Record().phoneProduct.empty());
    EXPECT_TRUE(Record().redeemCodes.empty());
    ASSERT_EQ(Record().achievementDatas.size(), 1u);
    EXPECT_EQ(Record().achievementDatas[0].title, "first");
    ASSERT_EQ(Record().seasonTimeDatas.size(), 8u);
    EXPECT_EQ(Record().seasonTimeDatas[0].remainTime, 0);
    // The record is reset in place, but its clock data is a new object, so a pointer taken earlier
    // no longer leads to the record's clock.
    EXPECT_NE(Record().gameTimeData, oldClock);
    EXPECT_EQ(Record().saveTimeStr, "2026-06-01 12:30:00");
    // No Save() was called in this test: InitUserData() stores the new game itself.
    ASSERT_TRUE(StoredRecord());
    EXPECT_EQ((*StoredRecord())["money"], 2000);
    EXPECT_EQ((*StoredRecord())["achievementDatas"].size(), 1u);
}

TEST_F(UserDataStore, AFullSaveStampsTheTimeAndCopiesTheClocksDateAndTimeOfDay) {
    StartServices();
    // The game clock is moved far from the device clock, so the two sources cannot be confused:
    // saveTimeStr must show June, gameTimeData August.
    Clock().SetDateTime(2026, 8, 9, 21, 15, 42);
    Store().Save();
    const auto stored = *StoredRecord();
    EXPECT_EQ(stored["saveTimeStr"], "2026-06-01 12:30:00");
    const auto clock = stored["gameTimeData"];
    EXPECT_EQ(clock["year"], 2026);
    EXPECT_EQ(clock["month"], 8);
    EXPECT_EQ(clock["day"], 9);
    EXPECT_EQ(clock["weekDay"], static_cast<int>(DayOfWeek::Sunday));
    EXPECT_EQ(clock["hour"], 21);
    EXPECT_EQ(clock["minute"], 15);
    // Seconds are not carried over: the clock stood at 42 and the stored value is 0.
    EXPECT_EQ(clock["second"], 0);
}

TEST_F(UserDataStore, AFailedSaveIsToldAtAFrameAndLeavesTheTimeOfTheLastSaveThatWorked) {
    StartServices();
    Store().Save();
    // The first save has to be on disk before the size limit applies, or it could fail as well and
    // there would be no earlier time to fall back to.
    engine::PreferenceStore::Instance().WaitForWrites();
    // Drops toasts raised so far, so the count of one below belongs to the failed save alone.
    Feedback::TakeToasts();
    // Moves the device clock on by half an hour, so the stamp of the failing save differs from
    // that of the one that worked.
    engine::DeviceClock::Fix({2026, 6, 1, 13, 0, 0});
    {
        // The limit lasts for this block only; the last save of the test runs after it and can
        // succeed.
        FileSizeLimit full(16);
        Store().Save();
        // The write fails on the writer's thread; a frame after it has ended hears of it.
        for (int frame = 0; frame < 5000 && Record().saveTimeStr != "2026-06-01 12:30:00";
             ++frame) {
            // Each round gives the writer at least a millisecond and then runs a frame to pick up
            // the result. If the failure never arrives, the loop gives up after 5000 rounds, so
            // five seconds or more.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
    }
    EXPECT_EQ(Record().saveTimeStr, "2026-06-01 12:30:00");  // what the settings show
    const auto toasts = Feedback::TakeToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "无法保存游戏：存储空间已满。可以继续玩，但进度不会保存。");
    EXPECT_EQ((*StoredRecord())["saveTimeStr"], "2026-06-01 12:30:00");
    // With the limit gone the same operation works again and the stamp moves on to 13:00:00, where
    // the device clock still stands.
    Store().Save();
    EXPECT_EQ(Record().saveTimeStr, "2026-06-01 13:00:00");
}

TEST_F(UserDataStore, QuittingAndGoingToTheBackgroundWaitForTheLastWrite) {
    StartServices();
    Store().Save();
    // how the game is left
    const std::vector<std::pair<const char*, void (*)()>> ways = {
        {"quit", [] { engine::Engine::NotifyApplicationQuit(); }},
        {"background", [] { engine::Engine::NotifyApplicationPause(true); }},
    };
    // Slows the sync by 20 ms, so a way of leaving that returned before the write had ended would
    // be caught with the old file.
    engine::SetBeforeSync([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    // Raised before each way is tried: quitting must store 101 and going to the background 102, so
    // the second cannot pass on what the first wrote.
    int money = 100;
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Record().money = ++money;  // a change that waits for the next save
        leave();
        // As the file stands the moment the game is gone.
        const auto prefs =
            engine::ParseJsonLimited(engine::ReadWholeFile(PrefsFile().string()).value_or("{}"));
        // The record is kept as a JSON string inside the preferences JSON, which is why the text
        // is parsed twice.
        const auto record = engine::ParseJsonLimited(prefs->value("USER_DATA", ""));
        EXPECT_TRUE(record && (*record)["money"] == money) << (record ? record->dump() : "");
    }
    // The hook outlives the test unless it is taken out. The checks above use EXPECT, so a
    // mismatch still gets to this line.
    engine::SetBeforeSync(nullptr);
}

TEST_F(UserDataStore, SaveInitAndSaveDateWriteTheRecordAsItIs) {
    StartServices();
    Clock().SetDateTime(2026, 8, 9, 21, 15, 42);
    Record().saveTimeStr = "kept";
    Store().SaveInit();
    EXPECT_EQ((*StoredRecord())["saveTimeStr"], "kept");
    // The clock was set to the 9th, yet day 22 is stored: SaveInit() does not copy the clock into
    // the record as Save() does.
    EXPECT_EQ((*StoredRecord())["gameTimeData"]["day"], 22);
    auto shared = std::make_shared<GameTimeData>();
    shared->day = 3;
    Store().saveDate(shared);
    // The record takes over the given object itself, so later changes through the caller's pointer
    // also change the record.
    EXPECT_EQ(Record().gameTimeData, shared);
    EXPECT_EQ((*StoredRecord())["gameTimeData"]["day"], 3);
    EXPECT_EQ((*StoredRecord())["saveTimeStr"], "kept");
}

TEST_F(UserDataStore, BatchedSavesReachStorageOnceWhenTheOutermostBatchEnds) {
    StartServices();
    Record().money = 100;
    Store().Save();
    {
        // The batch lasts as long as this object, so it needs a name; an unnamed result would end
        // the batch on the same line.
        const auto outer = Store().BatchSaves();
        Record().money = 200;
        Store().Save();
        {
            const auto inner = Store().BatchSaves();
            Record().businessDay = 5;
            // Asks for a save two batches deep. The end of the inner batch must not write, because
            // the outer one is still open.
            Store().AddServiceNum();  // a saving operation
        }
        EXPECT_EQ((*StoredRecord())["money"], 100) << "held back until the outer batch ends";
    }
    EXPECT_EQ((*StoredRecord())["money"], 200);
    EXPECT_EQ((*StoredRecord())["businessDay"], 5);
    EXPECT_EQ((*StoredRecord())["serviceNum"], 1);
    // A batch without a save writes nothing.
    Record().money = 300;
    { const auto idle = Store().BatchSaves(); }
    // Money is 300 in memory by now, but no save was asked for during the idle batch, so storage
    // keeps 200.
    EXPECT_EQ((*StoredRecord())["money"], 200);
}

TEST_F(UserDataStore, VolumeAloneDoesNotChangeTheStoredRecord) {
    StartServices();
    Store().Save();
    const auto before = *StoredRecord();
    // Volume changes go into the live record at once and reach storage with the next full save.
    Store().SaveMusicVolume(0.3f);
    Store().SaveSoundVolume(0.2f);
    EXPECT_FLOAT_EQ(Record().musicVolume, 0.3f);
    EXPECT_EQ(*StoredRecord(), before);
    Store().Save();
    EXPECT_EQ((*StoredRecord())["musicVolume"], 0.3f);
}

TEST_F(UserDataStore, ALoadedGameIsSavedWhenTheAppQuitsOrGoesToTheBackground) {
    // A record that exists before the start makes this a loaded game, which is saved on leaving
    // without any call to Save().
    StoreRecordText(R"({"money":100})");
    StartServices();
    Record().money = 150;
    // False means the app comes back to the front, which is no reason to save: storage still holds
    // 100.
    engine::Engine::NotifyApplicationPause(false);
    EXPECT_EQ((*StoredRecord())["money"], 100);
    engine::Engine::NotifyApplicationPause(true);
    EXPECT_EQ((*StoredRecord())["money"], 150);
    Record().currentPower = 7;
    engine::Engine::NotifyApplicationQuit();
    EXPECT_EQ((*StoredRecord())["currentPower"], 7);
}

TEST_F(UserDataStore, AGameStartedInThisRunIsSavedOnQuit) {
    StartServices();
    // Beginning a new game is enough for the quit to save, unlike the first launch above, where no
    // game was begun.
    Store().InitUserData();
    Record().money = 1;
    engine::Engine::NotifyApplicationQuit();
    EXPECT_EQ((*StoredRecord())["money"], 1);
}

TEST_F(UserDataStore, DeleteSaveRemovesTheRecordForGood) {
    StoreRecordText(R"({"money":100})");
    StartServices();
    Store().DeleteSave();
    EXPECT_FALSE(StoredRecord());
    // The record is still in memory after the deletion, so quitting must not write it back.
    engine::Engine::NotifyApplicationQuit();
    EXPECT_FALSE(StoredRecord());
    EXPECT_EQ(Store().Load().money, 2000);
}

TEST_F(UserDataStore, UnreadableStoredTextIsKeptAsideBeforeAnythingOverwritesIt) {
    // stored text that is not a record
    for (const std::string text : {"{\"money\":12", "[1,2]", "", "不是存档"}) {
        SCOPED_TRACE(text);
        // Each text gets an empty folder and a reopened store, or the copy set aside for the text
        // before it would be counted too.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::PreferenceStore::Instance().Open(dir.string());
        StoreRecordText(text);
        StartServices();
        EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "could not be read"));
        EXPECT_EQ(Record().money, 2000);
        // The start has already set the old text aside, so this save can fill prefs.json without
        // losing it.
        Store().Save();
        EXPECT_EQ(FilesInDataFolder(),
                  (std::vector<std::string>{"USER_DATA.unreadable-20260601-123000", "prefs.json"}));
        EXPECT_EQ(engine::ReadWholeFile((dir / "USER_DATA.unreadable-20260601-123000").string()),
                  text);
        // Ends the run, so the next text is met by a fresh start.
        StartProcess();
    }
}

TEST_F(UserDataStore, AnUnreadableRecordIsKeptAsideOnceAndNotWrittenOnQuit) {
    StoreRecordText("{\"money\":");
    StartServices();
    engine::Engine::NotifyApplicationQuit();
    // Nothing was loaded from the broken text, so the quit does not store the default record in
    // its place.
    EXPECT_FALSE(StoredRecord());
    StartProcess();
    StartServices();
    EXPECT_EQ(FilesInDataFolder(),
              (std::vector<std::string>{"USER_DATA.unreadable-20260601-123000", "prefs.json"}));
}

TEST_F(UserDataStore, ASecondStoreDestroysItselfAndKeepsTheFirstRecord) {
    StartServices();
    Record().money = 77;
    engine::GameObject::Create("another store")->AddComponent<UserDataManager>();
    // The extra store needs a frame to remove itself; Record() must still lead to the first one
    // afterwards.
    Frames(1);
    EXPECT_EQ(Record().money, 77);
}

TEST_F(UserDataStore, WithoutASeasoningCatalogueTheStockStaysEmpty) {
    // A missing or broken seasons.json stops the start (CatalogueTest says so); a catalogue
    // without seasonings leaves the record's seasoning stock empty.
    game::EnsureRuleServices();
    // Has to happen before the first frame, since that is when the stock is filled from the
    // catalogue.
    SeasonManager::Instance->seasonItems.clear();
    Frames(1);
    EXPECT_TRUE(Record().seasonTimeDatas.empty());
}

}  // namespace
