#include "game/Home/HomeDayRules.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/BBQ/Stall/StallEvening.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/DishExpiry.h"
#include "game/Common/Player/EnumText.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/HomeGuide.h"
#include "game/Home/Settlement/DayWaste.h"
#include "game/Home/Task/TaskManager.h"

namespace game::home_day {

namespace {

// What the stall needs before it opens.
constexpr int kStallCoalNeeded = 10;
constexpr int kStallProfitLimit = 150;
constexpr int kStallSeasonUsesNeeded = 10;
// Past this total income the stall needs more than two kinds of dishes.
constexpr int kVarietyIncome = 10000;
constexpr int kVarietyLots = 2;
constexpr int kOpeningHour = 18;
// A new day's clock starts at this hour; earlier is the night after an evening.
constexpr int kMorningHour = 6;
constexpr int kAirConditionerBonus = 5;

// The date the business day began on: an evening at the stall that ran past midnight moved
// the clock to the next date before the rest.
CalendarDate BusinessDate(const GameTimeManager& clock) {
    const CalendarDate date = clock.Today();
    return clock.GetHour() >= kMorningHour ? date : calendar::PreviousDay(date);
}

// Dish lots take the refrigerator's shelf life (days from the purchase date) as their expiry.
void RebaseDishExpiry(UserDataManager& store) {
    for (const auto& lot : store.GetAllFoodItemCounts()) {
        if (!lot) continue;
        const CalendarDate expiry = dish_expiry::AtDayEnd(*lot);
        lot->expirationYear = expiry.year;
        lot->expirationMonth = expiry.month;
        lot->expirationDay = expiry.day;
    }
}

// The stall's refusal, or "" when it opens; the variety refusal is announced with its sound.
std::string Refusal(bool announce) {
    const UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return "";
    const UserDataManager& store = *found;
    const UserData& record = store.GetUserData();
    if (record.isGo) return "夜已经深了，先休息吧";
    if (store.GetGoodsCount(GoodsId::Coal) < kStallCoalNeeded) return "补充一点炭吧";
    const auto& dishes = record.foodItemCounts;
    if (dishes.empty()) return "没有配菜";
    if (dishes.front() && dishes.front()->profitRate >= kStallProfitLimit) return "菜品利润率过高";
    if (!record.seasonTimeDatas.empty() &&
        record.seasonTimeDatas.front().remainTime < kStallSeasonUsesNeeded)
        return "注意哟,调料快用完了,买些吧";
    if (static_cast<int>(dishes.size()) > kVarietyLots || record.totalIncome <= kVarietyIncome)
        return "";
    if (announce) Feedback::Sound("newJZ");
    return "您必须得出售3种商品";
}

}  // namespace

bool TryLeaveForMarket() {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return false;
    UserDataManager& store = *found;
    store.AddOperationLog(OperationType::GotoMarket);
    UserData& record = store.GetUserData();
    if (record.currentPower < kMarketPowerNeeded) {
        Feedback::Sound("reject_click");
        return false;
    }
    if (!store.HasPhoneProduct(PhoneProductId::Ebike)) store.TryConsumePower(kMarketPowerCost);
    home_guide::MarkDone(GuideStep::Market);
    return true;
}

std::string StallRefusal() {
    return Refusal(true);
}

bool StallCanOpen() {
    return Refusal(false).empty();
}

std::string NewDayTitle(int businessDay) {
    return fmt::format("第{}天", std::int64_t(businessDay) + 1);
}

std::string NewDayDate(const CalendarDate& date) {
    std::string text =
        fmt::format("{}月{}日 {}", date.month, date.day,
                    GetWeekDayCN(calendar::DayOfWeekOf(date.year, date.month, date.day)));
    if (const char* holiday = calendar::HolidayName(date)) text += fmt::format(" {}", holiday);
    return text;
}

bool TryLeaveForStall() {
    UserDataManager* store = RequireService<UserDataManager>();
    GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!store || !clock) return false;
    const std::string refusal = StallRefusal();
    if (!refusal.empty()) {
        Feedback::Toast(refusal);
        Feedback::Sound("reject_click");
        return false;
    }
    Feedback::Sound("click_success");
    store->AddOperationLog(OperationType::GotoWork);
    clock->SetTime(kOpeningHour, 0, 0);
    store->setGotoMark(true);
    // From here the evening is the record's: a game ended on the way still goes on at the stall.
    store->GetUserData().evening = stall_evening::Capture();
    home_guide::MarkDone(GuideStep::Stall);
    return true;
}

int ConfirmEndOfDay() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return 0;
    const int rise = store->GotoMark() ? engine::Random::Range(1, 3) : 0;
    Feedback::Sound("click_success");
    return rise;
}

void RestUntilMorning(int maxPowerRise) {
    UserDataManager* store = RequireService<UserDataManager>();
    TaskManager* tasks = RequireService<TaskManager>();
    if (!store || !tasks) return;
    const auto batch = store->BatchSaves();
    store->AddMaxPowerPerDay(maxPowerRise);
    tasks->AddOperationLog(OperationType::GotoRest);
    ExeAddDay();
}

int MorningPower(int maxPower, bool newBed, bool airConditioner) {
    if (airConditioner) return SaturatingAdd(maxPower, kAirConditionerBonus);
    if (!newBed) return maxPower;
    const float raised = static_cast<float>(maxPower) * 1.1f;
    return ClampToInt(static_cast<std::int64_t>(std::clamp(raised, -4e9f, 4e9f)));
}

void ExeAddDay() {
    UserDataManager* found = RequireService<UserDataManager>();
    SettlementManager* settlement = RequireService<SettlementManager>();
    AchievementManager* achievements = RequireService<AchievementManager>();
    GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!found || !settlement || !achievements || !clock) return;
    UserDataManager& store = *found;
    UserData& record = store.GetUserData();
    // One write at the end instead of one a step: a day advance cut short by a crash must not
    // leave the fixed cost charged and the stock aged on a date that has not moved.
    const auto batch = store.BatchSaves();
    // What the day's end throws away, valued before the stock is cleared.
    const int waste = WasteTonight().value;
    SettlementData accounts = settlement->currentSettlement;
    accounts.other = record.dayAccounts.other;
    // A hand-edited negative living cost must not pay the player.
    const int fixedCost = std::max(0, accounts.FixedCost);
    store.AddBusinessDay();
    const bool charged = store.TryConsumeMoney(fixedCost);
    store.CloseDay({.date = calendar::Pack(BusinessDate(*clock)),
                    .day = record.businessDay,
                    .money = record.money,
                    .sales = accounts.profit,
                    .bought = accounts.Cost,
                    .fixed = charged ? fixedCost : 0,
                    .other = accounts.OtherTotal(),
                    .waste = waste});
    record.currentPower =
        MorningPower(record.maxPowerPerDay, store.HasPhoneProduct(PhoneProductId::BedNew),
                     store.HasPhoneProduct(PhoneProductId::AirConditioner));
    RebaseDishExpiry(store);
    store.ClearAllFoodCountData();
    achievements->updateProgress();
    store.ClearAllGoodsFoodData();
    clock->AddOneDay();
    store.setGotoMark(false);
    record.evening.reset();
    settlement->Init();
    store.Save();
}

}  // namespace game::home_day
