/*
 * Holds the enums to their integer values: static_assert stops the build when a listed member
 * moves, and the tests cover conversion to text and a record's trip through load and save. Only
 * the record test needs the GameTest fixture; the others cast plain integers, including ones
 * outside the enum.
 */
#include <gtest/gtest.h>

#include "game/Common/Player/EnumText.h"
#include "game/Common/Player/Enums.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

// The integers are a stored format; these are the ones easiest to get wrong.
static_assert(static_cast<int>(GoodsId::Lobster) == 6 && static_cast<int>(FoodType::Lobster) == 4);
// The same name has different numbers in the two enums, 8 and 6 here, so a cast from one to the
// other would pick the wrong item.
static_assert(static_cast<int>(GoodsId::KingCrab) == 8 &&
              static_cast<int>(FoodType::KingCrab) == 6);
static_assert(static_cast<int>(GoodsId::Coal) == 4 && static_cast<int>(GoodsId::Season) == 5);
static_assert(static_cast<int>(SeasonType::SoySauce) == 7);
static_assert(static_cast<int>(OperationType::StartGame) == 14);
static_assert(static_cast<int>(PhoneProductId::IamHeigher) == 9);
static_assert(static_cast<int>(AchievementValueType::GoodsNum) == 8);
static_assert(static_cast<int>(ContactType::BiliBili) == 7);
static_assert(static_cast<int>(TutorialStep::Finish) == 10);
static_assert(static_cast<int>(DayOfWeek::Sunday) == 0);

// Levels outside 0 to 2 give an empty text.
TEST(EnumText, RequestLevelWords) {
    // stored level -> spoken word
    const std::pair<int, const char*> cases[] = {
        {0, "不要"}, {1, "正常"}, {2, "多"}, {3, ""}, {-1, ""}};
    for (const auto& [level, text] : cases)
        EXPECT_EQ(RequestLevelExtension::ToText(static_cast<RequestLevel>(level)), text) << level;
}

// Sunday is stored as 0 but numbered 7, which puts it last and leaves 0 to mean an unknown
// weekday.
TEST(EnumText, WeekdayLabelsAndMondayFirstNumbers) {
    // stored weekday -> label, Monday-first number
    struct Case {
        int weekday;
        const char* label;
        int mondayFirst;
    };
    const Case cases[] = {{0, "周日", 7}, {1, "周一", 1}, {2, "周二", 2},
                          {3, "周三", 3}, {4, "周四", 4}, {5, "周五", 5},
                          {6, "周六", 6}, {7, "未知", 0}, {-1, "未知", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetWeekDayCN(static_cast<DayOfWeek>(c.weekday)), c.label) << c.weekday;
        EXPECT_EQ(GetWeekDayInt(static_cast<DayOfWeek>(c.weekday)), c.mondayFirst) << c.weekday;
    }
}

using StoredEnums = GameTest;

// The record text has to be in place before StartServices, which loads it.
TEST_F(StoredEnums, AnIntegerNamingNoMemberLoadsAndSavesAsItIs) {
    StoreRecordText(R"({"phoneProduct":[12,8],"seasonTimeDatas":[{"seasonType":40}]})");
    StartServices();
    EXPECT_EQ(static_cast<int>(Record().phoneProduct[0]), 12);
    // IamHeigher is 9, so the stored 12 must not be taken for it, while the 8 beside it still
    // counts as AutoAddSeason.
    EXPECT_FALSE(Store().HasPhoneProduct(PhoneProductId::IamHeigher));
    EXPECT_TRUE(Store().HasPhoneProduct(PhoneProductId::AutoAddSeason));
    EXPECT_EQ(Store().getSeasonTimeDataBySeasonType(SeasonType::Cumin), nullptr);
    Store().Save();
    // Both the unknown 12 and its place before 8 must survive the save.
    EXPECT_EQ((*StoredRecord())["phoneProduct"], engine::OrderedJson::parse("[12,8]"));
    EXPECT_EQ((*StoredRecord())["seasonTimeDatas"][0]["seasonType"], 40);
}

}  // namespace
