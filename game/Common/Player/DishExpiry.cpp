/*
 * Works out when a dish lot expires as the day ends and whether that moment has come. The shelf
 * life depends on the refrigerator owned and is read afresh on each call, so a new purchase also
 * affects lots already in stock.
 */
#include "game/Common/Player/DishExpiry.h"

#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game::dish_expiry {

namespace {

int FridgeShelfDays() {
    const UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return 0;
    const UserDataManager& store = *found;
    // Tested first, so an owner of both refrigerators gets 3 days rather than 1.
    if (store.HasPhoneProduct(PhoneProductId::RefrigeratorGrade1)) return 3;
    if (store.HasPhoneProduct(PhoneProductId::RefrigeratorGrade3)) return 1;
    return 0;
}

CalendarDate StoredExpiry(const FoodItemCount& lot) {
    return {lot.expirationYear, lot.expirationMonth, lot.expirationDay};
}

}  // namespace

CalendarDate AtDayEnd(const FoodItemCount& lot) {
    const int days = FridgeShelfDays();
    if (days == 0) return StoredExpiry(lot);
    const int packed = lot.payYearMonthDay;
    // Splits the packed purchase date: 20240315 gives 2024, 3 and 15.
    const CalendarDate bought{packed / 10000, (packed % 10000) / 100, packed % 100};
    const CalendarDate expiry = calendar::AddDays(bought, days);
    return expiry.day == lot.expirationDay ? StoredExpiry(lot) : expiry;
}

bool SpoilsAtDayEnd(const FoodItemCount& lot) {
    const UserDataManager* store = RequireService<UserDataManager>();
    return store && calendar::DaysBetween(store->Today(), AtDayEnd(lot)) <= 0;
}

}  // namespace game::dish_expiry
