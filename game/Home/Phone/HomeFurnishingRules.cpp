/*
 * Applies the money and stamina rules behind the phone and the room. Each action fetches its
 * services first and returns false when one is missing, before anything changes. Money gained here
 * is added to the record and also booked through BookOtherMoney, so the day's accounts can account
 * for it. Screens call in and use at most the returned bool.
 */
#include "game/Home/Phone/HomeFurnishingRules.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/TrainingDays.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Home/Phone/PhoneProductDataManager.h"

namespace game::furnishing {

namespace {
constexpr int kReliefLimit = 200;
constexpr int kReliefAmount = 100;
}  // namespace

bool ClaimRelief() {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return false;
    UserDataManager& store = *found;
    // Exactly 200 still qualifies: 200 becomes 300, and the next claim is refused until money
    // drops to 200 or below.
    if (store.GetUserData().money > kReliefLimit) {
        Feedback::Sound("reject_click");
        Feedback::Toast("金钱小于200");
        return false;
    }
    Feedback::Sound("click_success");
    store.AddMoney(kReliefAmount);
    BookOtherMoney(OtherMoney::Relief, kReliefAmount);
    store.Save();
    Feedback::Toast("收到救济金100");
    return true;
}

int DrawStickerBonus() {
    // The second draw happens only after the first misses, so 500 comes up with 0.9 × 0.01 = 0.009
    // and 0 with 0.891.
    if (engine::Random::value() < 0.1f) return 100;
    if (engine::Random::value() < 0.01f) return 500;
    return 0;
}

bool BuyProduct(const PhoneProductData& product) {
    engine::Debug::Log("购买商品：{}", static_cast<int>(product.productId));
    // The bonus is written with the purchase: once the sticker is owned it never draws again.
    UserDataManager* store = RequireService<UserDataManager>();
    PhoneProductDataManager* shop = RequireService<PhoneProductDataManager>();
    if (!store || !shop) return false;
    // The guard is a named local at function scope because it has to span both pay, which already
    // changes the record, and the bonus below.
    const auto batch = store->BatchSaves();
    if (!shop->pay(product)) return false;
    if (product.productId == PhoneProductId::Sticker) {
        const int bonus = DrawStickerBonus();
        if (bonus > 0) {
            store->AddMoney(bonus);
            BookOtherMoney(OtherMoney::Shop, bonus);
        }
    }
    return true;
}

bool TrainOnRunningCar() {
    UserDataManager* found = RequireService<UserDataManager>();
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!found || !clock) return false;
    UserDataManager& store = *found;
    UserData& record = store.GetUserData();
    // Passing this check means at least 5 stamina, which covers the kTrainingCost taken further
    // down.
    if (record.currentPower <= 4) {
        Feedback::Sound("reject_click");
        return false;
    }
    const CalendarDate today = clock->Today();
    auto& days = record.runningCarClickTime;
    // Pruning before the check keeps the list from growing by one key for every day trained.
    training_days::KeepOnlyToday(days, today);
    if (training_days::UsedOn(days, today)) {
        Feedback::Toast("一天只能锻炼一次");
        Feedback::Sound("reject_click");
        return false;
    }
    Feedback::Sound("click_success");
    // The integer range leaves out its upper bound, so the gain is 1 or 2.
    store.AddMaxPowerPerDay(engine::Random::Range(1, 3));
    store.TryConsumePower(kTrainingCost);
    days.push_back(training_days::KeyOf(today));
    store.Save();
    return true;
}

}  // namespace game::furnishing
