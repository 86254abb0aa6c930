#include "game/Home/Settlement/DayWaste.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "game/Common/Player/DishExpiry.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

namespace {

bool ExpiresBy(const CalendarDate& expiry, const CalendarDate& today) {
    return calendar::DaysBetween(today, expiry) <= 0;
}

void AddLine(DayWaste& waste, const std::string& name, int count, bool prepared) {
    auto same = std::find_if(waste.lines.begin(), waste.lines.end(), [&](const DayWaste::Line& l) {
        return l.name == name && l.prepared == prepared;
    });
    if (same == waste.lines.end())
        waste.lines.push_back({name, count, prepared});
    else
        same->count = SaturatingAdd(same->count, count);
}

}  // namespace

DayWaste WasteTonight() {
    UserDataManager& store = *UserDataManager::Instance;
    const CalendarDate today = store.Today();
    DayWaste waste;
    double value = 0.0;
    for (const auto& lot : store.GetAllFoodItemCounts()) {
        if (!lot || lot->count <= 0) continue;
        if (!lot->isExpirate && !dish_expiry::SpoilsAtDayEnd(*lot)) continue;
        AddLine(waste, lot->foodName, lot->count, true);
        const FoodItemPtr food = FoodManager::Instance->GetFoodItem(lot->foodType);
        const GoodsItemPtr good =
            food ? GoodsItemManager::Instance->GetDishItem(food->goodsId) : nullptr;
        if (good) value += double(lot->count) * good->currentPrice / std::max(1, good->stockCount);
    }
    for (const auto& lot : store.GetAllFoodGoodsCount()) {
        if (!lot || !lot->isFoodItem || lot->count <= 0) continue;
        const CalendarDate expiry{lot->expirationYear, lot->expirationMonth, lot->expirationDay};
        if (!lot->isExpirate && !ExpiresBy(expiry, today)) continue;
        const GoodsItemPtr good = GoodsItemManager::Instance->GetDishItem(lot->goodsId);
        if (!good) continue;
        AddLine(waste, good->dishName, lot->count, false);
        value += double(lot->count) * good->currentPrice;
    }
    waste.value = ClampToInt(static_cast<std::int64_t>(std::clamp(std::round(value), -4e9, 4e9)));
    return waste;
}

std::string WasteText(const DayWaste& waste) {
    if (waste.lines.empty()) return "将过期: 无";
    std::string text = "将过期: ";
    for (std::size_t i = 0; i < waste.lines.size(); ++i) {
        const DayWaste::Line& line = waste.lines[i];
        if (i > 0) text += "、";
        text += fmt::format("{} {}{}", line.name, line.count, line.prepared ? "串" : "个");
    }
    return text + fmt::format(" (进价约 ¥{})", waste.value);
}

}  // namespace game
