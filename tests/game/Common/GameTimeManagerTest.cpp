/*
 * Pins what the game clock shows, announces and leaves in the record. Real frame time is
 * multiplied by the clock's rate into an accumulator, from which whole game seconds are taken; a
 * second that passes midnight moves the date on. A new start takes the date from the saved record
 * but begins at 06:00 with the default rate. Tests that count events subscribe just before the
 * step they look at, so the two counters leave out changes made by the setup.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

class GameClock : public GameTest {
  protected:
    int timeChanges = 0;
    int dateChanges = 0;
    void Listen() {
        Clock().OnTimeChanged.Subscribe(this, [this] { ++timeChanges; });
        Clock().OnDateChanged.Subscribe(this, [this] { ++dateChanges; });
    }
    // The second is appended without padding, so midnight reads "00:00:0".
    static std::string Shown() {
        return Clock().GetTodayFullDate() + " " + Clock().GetCurrentTime() + ":" +
               std::to_string(Clock().GetSecond());
    }
};

TEST_F(GameClock, LastSecondOfTheDayCarriesIntoTheNextDayAndWritesTheRecord) {
    StartServices();
    Clock().SetDateTime(2026, 12, 31, 23, 59, 59);
    Listen();
    Clock().AddOneGameSecond();
    EXPECT_EQ(Shown(), "2027-01-01 00:00:0");
    EXPECT_EQ(Clock().GetWeekDay(), DayOfWeek::Friday);
    // One rollover raises both events twice, so a listener has to bear being told of the same new
    // day again.
    EXPECT_EQ(timeChanges, 2);
    EXPECT_EQ(dateChanges, 2);
    // Nothing here calls Save: the day change by itself has to put the record in the store.
    ASSERT_TRUE(StoredRecord());
    EXPECT_EQ((*StoredRecord())["gameTimeData"]["year"], 2027);
}

TEST_F(GameClock, AddOneDayRollsMonthsAndYears) {
    StartServices();
    // date -> the next one
    const std::pair<CalendarDate, std::string> cases[] = {{{2026, 12, 31}, "2027-01-01"},
                                                          {{2028, 2, 28}, "2028-02-29"},
                                                          {{2100, 2, 28}, "2100-03-01"},
                                                          {{2026, 4, 30}, "2026-05-01"}};
    // 2028 is a leap year, so 28 February leads to the 29th; 2100 divides by 100 but not by 400,
    // so it goes straight to 1 March.
    for (const auto& [date, next] : cases) {
        Clock().SetDate(date.year, date.month, date.day);
        Clock().AddOneDay();
        EXPECT_EQ(Clock().GetTodayFullDate(), next);
        // The weekday the clock keeps must agree with one worked out afresh from the date.
        EXPECT_EQ(
            Clock().GetWeekDay(),
            GameTimeManager::GetDayOfWeek(Clock().GetYear(), Clock().GetMonth(), Clock().GetDay()));
    }
}

TEST_F(GameClock, SettersClampOutOfRangeValues) {
    StartServices();
    Clock().SetDate(2026, 2, 30);
    EXPECT_EQ(Clock().GetTodayFullDate(), "2026-02-28");
    Clock().SetDate(0, 0, 0);
    EXPECT_EQ(Clock().GetTodayFullDate(), "0001-01-01");
    // The day's limit comes from the clamped month: 14 becomes 12, and 40 becomes December's 31.
    Clock().SetDate(2026, 14, 40);
    EXPECT_EQ(Clock().GetTodayFullDate(), "2026-12-31");
    Listen();
    Clock().SetTime(25, -3, 75);
    EXPECT_EQ(Shown(), "2026-12-31 23:00:59");
    EXPECT_EQ(timeChanges + dateChanges, 0);  // setting the time alone tells nobody
    // Each part is clamped by itself: day 31 to the leap year's 29, hour -1 to 0, minute 61 to 59.
    // Unlike SetTime, this call raises each event, once.
    Clock().SetDateTime(2028, 2, 31, -1, 61, 30);
    EXPECT_EQ(Shown(), "2028-02-29 00:59:30");
    EXPECT_EQ(timeChanges, 1);
    EXPECT_EQ(dateChanges, 1);
}

// Both setters write the same field with different floors: 0.001 is raised to 0.01 by SetTimeScale
// but passes SetRealToGameTimeRatio, whose floor is 0.0001.
TEST_F(GameClock, RateSettersHaveFloors) {
    StartServices();
    // NaN compares false with everything, so a plain "less than the floor" test would let it
    // through and spoil the accumulator from then on.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // value -> rate after SetTimeScale, after SetRealToGameTimeRatio
    const float cases[][3] = {{6.0f, 6.0f, 6.0f},
                              {0.0f, 0.01f, 0.0001f},
                              {-4.0f, 0.01f, 0.0001f},
                              {0.001f, 0.01f, 0.001f},
                              {nan, 0.01f, 0.0001f}};
    for (const auto& c : cases) {
        Clock().SetTimeScale(c[0]);
        EXPECT_FLOAT_EQ(Clock().data->realSecondsPerGameSecond, c[1]) << c[0];
        Clock().SetRealToGameTimeRatio(c[0]);
        EXPECT_FLOAT_EQ(Clock().data->realSecondsPerGameSecond, c[2]) << c[0];
    }
}

TEST_F(GameClock, FramesApplyWholeGameSecondsFromTheAccumulator) {
    StartServices();
    Clock().SetTime(18, 0, 0);
    Listen();
    // Whatever its name suggests, realSecondsPerGameSecond multiplies real time: at 6, a frame of
    // 0.1 real seconds adds 0.6 game seconds.
    Frames(1, 0.1);  // 0.6 game seconds
    EXPECT_EQ(Clock().GetSecond(), 0);
    EXPECT_NEAR(Clock().secondAccumulator, 0.6f + 0.1f, 1e-4);  // plus the start frame's 0.1
    // 0.7 + 0.6 = 1.3: one second is applied and about 0.3 waits for later frames.
    Frames(1, 0.1);
    EXPECT_EQ(Clock().GetSecond(), 1);
    EXPECT_EQ(timeChanges, 1);

    Clock().SetTimeScale(12.0f);
    // With the leftover cleared, 0.25 * 12 gives exactly 3, which takes the second from 1 to 4.
    Clock().secondAccumulator = 0.0f;
    Frames(1, 0.25);  // one long frame: three seconds, each told on its own
    EXPECT_EQ(Clock().GetSecond(), 4);
    EXPECT_EQ(timeChanges, 4);
}

TEST_F(GameClock, AHugeRateEndsTheFrameAfterAtMostOneGameDay) {
    StartServices();
    Clock().SetDateTime(2026, 5, 22, 0, 0, 0);
    Clock().SetTimeScale(1e9f);
    Clock().secondAccumulator = 0.0f;
    // 0.1 * 1e9 is 1e8 game seconds, more than a thousand days. The frame applies one day's 86400
    // and drops the rest; kept in the accumulator, it would make the following frames run a day
    // each.
    Frames(1, 0.1);
    EXPECT_EQ(Shown(), "2026-05-23 00:00:0");
    EXPECT_LT(Clock().secondAccumulator, 1.0f);
}

TEST_F(GameClock, NothingPassesWhileStoppedOrAtTimeScaleZero) {
    StartServices();
    Clock().SetTime(18, 0, 0);
    Clock().StopTime();
    Frames(600);
    // 600 frames are ten real seconds, or sixty game seconds at rate 6. A running clock could show
    // second 0 again, so the minute is compared too.
    EXPECT_EQ(Clock().GetCurrentTime() + std::to_string(Clock().GetSecond()), "18:000");
    Clock().ResumeTime();
    // The engine's own scale, separate from the clock's SetTimeScale; it is global and has to go
    // back to 1 before time can pass again.
    engine::Time::SetTimeScale(0.0f);
    Frames(600);
    EXPECT_EQ(Clock().GetSecond(), 0);
    engine::Time::SetTimeScale(1.0f);
    Frames(60);  // one real second at 6 game seconds per second
    EXPECT_NEAR(Clock().GetSecond(), 6, 1);
    Clock().ToggleTimeStop(true);
    EXPECT_TRUE(Clock().data->isTimeStopped);
}

TEST_F(GameClock, FirstFrameTakesOnlyTheSavedDate) {
    StoreRecordText(
        R"({"gameTimeData":{"year":2027,"month":3,"day":4,"hour":23,"minute":10,"second":30,)"
        R"("realSecondsPerGameSecond":1.0,"isTimeStopped":true,"weekDay":0}})");
    game::EnsureRuleServices();
    // Subscribed between creating the services and their first frame, because that frame is where
    // the saved date is taken and announced.
    Listen();
    Frames(1);
    // The saved 23:10:30, the rate 1, the stop flag and weekday 0 are all left behind; the weekday
    // is worked out from the date.
    EXPECT_EQ(Shown(), "2027-03-04 06:00:0");
    EXPECT_EQ(Clock().GetWeekDay(), DayOfWeek::Thursday);
    EXPECT_FLOAT_EQ(Clock().data->realSecondsPerGameSecond, 6.0f);
    EXPECT_FALSE(Clock().data->isTimeStopped);
    EXPECT_EQ(timeChanges, 1);
    EXPECT_EQ(dateChanges, 1);
}

TEST_F(GameClock, ASavedDateThatIsNoCalendarDateIsMadeOne) {
    StoreRecordText(R"({"gameTimeData":{"year":2027,"month":13,"day":40}})");
    StartServices();
    // Month 13 becomes 12 and day 40 its 31st, by the same clamping as in the setters, with a line
    // in the log.
    EXPECT_EQ(Clock().GetTodayFullDate(), "2027-12-31");
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "not a calendar date"));
}

TEST_F(GameClock, InitTimeTakesTheNewRecordsDateOrFallsBack) {
    StartServices();
    // Moves the clock off the default date, so that a return to it can be seen.
    Clock().SetDate(2030, 1, 1);
    Store().InitUserData();
    Clock().InitTime();
    EXPECT_EQ(Clock().GetTodayFullDate(), "2026-05-22");
    // A new record stores weekDay 1, yet 22 May 2026 is a Friday: the stored number is not used.
    EXPECT_EQ(Clock().GetWeekDay(), DayOfWeek::Friday);

    // With no time data in the record at all, InitTime falls back to the same start date.
    Record().gameTimeData = nullptr;
    Clock().SetDate(2030, 1, 1);
    Clock().InitTime();
    EXPECT_EQ(Clock().GetTodayFullDate(), "2026-05-22");
}

TEST_F(GameClock, TextsAndReadings) {
    StartServices();
    Clock().SetDateTime(2026, 5, 22, 18, 5, 9);
    EXPECT_EQ(Clock().GetTodayFullDate(), "2026-05-22");
    EXPECT_EQ(Clock().GetTodayMonthDay(), "05月22日");
    EXPECT_EQ(Clock().GetTodayMonthDayStr(), "0522");
    EXPECT_EQ(Clock().GetCurrentTime(), "18:05");
    EXPECT_EQ(Clock().GetTodayWeekDayCN(), "周五");
    EXPECT_EQ(Clock().GetWeekDayInt(), 5);
    // 2026 * 10000 + 5 * 100 + 22.
    EXPECT_EQ(Clock().YearMothDayInt(), 20260522);
    EXPECT_EQ(Clock().GetCurrentDateTime(), (engine::LocalDateTime{2026, 5, 22, 18, 5, 9}));
    EXPECT_EQ(Clock().CalculateDaysToTarget(2026, 5, 25), 3);
    EXPECT_EQ(Clock().CalculateDaysFromTarget(2026, 5, 25), -3);
    EXPECT_FALSE(Clock().isHoliday());
    // In China's National Day holiday. Both dates fall on a Friday, so the weekday cannot be what
    // tells them apart.
    Clock().SetDate(2026, 10, 2);
    EXPECT_TRUE(Clock().isHoliday());
}

// Before the first day change the record keeps its own clock copy; after it both are one.
TEST_F(GameClock, TheRecordSharesTheClockRecordAfterADayChange) {
    StartServices();
    Clock().SetDateTime(2026, 5, 22, 18, 30, 45);
    Store().Save();
    // SetDateTime changes the date but does not join the two; Save copies hour and minute across
    // instead.
    EXPECT_NE(Record().gameTimeData, Clock().data);
    EXPECT_EQ((*StoredRecord())["gameTimeData"]["hour"], 18);
    EXPECT_EQ((*StoredRecord())["gameTimeData"]["minute"], 30);
    EXPECT_EQ((*StoredRecord())["gameTimeData"]["second"], 0);  // seconds are not copied

    Clock().AddOneDay();
    EXPECT_EQ(Record().gameTimeData, Clock().data);
    // From here on a write to the clock is a write to the record, seconds and rate included, even
    // before Save.
    Clock().SetTime(1, 2, 3);
    Clock().SetTimeScale(2.0f);
    EXPECT_EQ(Record().gameTimeData->second, 3);
    Store().Save();
    const auto stored = (*StoredRecord())["gameTimeData"];
    EXPECT_EQ(stored["day"], 23);
    EXPECT_EQ(stored["second"], 3);
    EXPECT_EQ(stored["realSecondsPerGameSecond"], 2.0);
}

TEST_F(GameClock, AProgramStartShowsTheSavedDateWithTheLiveTimeOfDay) {
    StartServices();
    Clock().SetDateTime(2026, 7, 8, 23, 10, 0);
    Clock().AddOneDay();
    Store().Save();
    StartProcess();
    StartServices();
    EXPECT_EQ(Shown(), "2026-07-09 06:00:0");
}

TEST_F(GameClock, ASecondClockDestroysItself) {
    StartServices();
    GameTimeManager* first = &Clock();
    engine::GameObject::Create("another clock")->AddComponent<GameTimeManager>();
    // The surplus clock is gone only after a frame has run.
    Frames(1);
    EXPECT_EQ(&Clock(), first);
    int clocks = 0;
    engine::Engine::ForEachRoot([&](engine::GameObject* root) {
        clocks += root->GetComponent<GameTimeManager>() != nullptr;
    });
    EXPECT_EQ(clocks, 1);
}

}  // namespace
