/*
 * Holds the rules for one skewer: which side is seen, which seasonings it carries and how well
 * each side is done. Seasonings are kept as one counted entry per type, and order requests are
 * tested against those entries. The doneness tests compare both side scores with the thresholds of
 * the food definition, and answer false when there is none.
 */
#include "game/BBQ/Grill/GrillFoodRuntime.h"

namespace game {

float GrillFoodRuntime::GetDisplayScore() const {
    return frontFacingFire ? backScore : frontScore;
}

FoodState GrillFoodRuntime::GetDisplayState() const {
    return foodItem ? foodItem->GetStateByScore(GetDisplayScore()) : FoodState::Raw;
}

const GrillSeasonData* GrillFoodRuntime::FindSeason(SeasonType seasonType) const {
    for (const GrillSeasonData& data : seasonDatas)
        if (data.seasonType == seasonType) return &data;
    return nullptr;
}

void GrillFoodRuntime::AddSeason(SeasonType seasonType) {
    for (GrillSeasonData& data : seasonDatas) {
        if (data.seasonType == seasonType) {
            data.AddCount(1);
            return;
        }
    }
    // Reached only when the type has no entry yet, which keeps types unique, as FindSeason returns
    // the first match.
    seasonDatas.push_back({seasonType, 1});
}

// A type never shaken on satisfies only None. Normal accepts any positive count, and other levels
// must equal the entry's level exactly, so too much fails just as too little does.
bool GrillFoodRuntime::HasSeason(SeasonType seasonType, RequestLevel level) const {
    const GrillSeasonData* found = FindSeason(seasonType);
    if (!found) return level == RequestLevel::None;
    if (level == RequestLevel::Normal) return found->count > 0;
    return found->GetLevel() == level;
}

bool GrillFoodRuntime::MatchRequests(const std::vector<OrderRequest>& requests) const {
    for (const OrderRequest& request : requests) {
        if (request.level == RequestLevel::Normal) continue;
        if (!HasSeason(request.seasonType, request.level)) return false;
    }
    return true;
}

namespace {

struct Sides {
    bool frontBurned, backBurned, frontRaw, backRaw;
};

// Needs a food definition, so callers test foodItem first. With cookedMax 60 and burnedMin 90, a
// score of 60 is no longer raw and 90 is already burned.
Sides Judge(const GrillFoodRuntime& skewer) {
    const FoodItem& food = *skewer.foodItem;
    return {skewer.frontScore >= food.burnedMin, skewer.backScore >= food.burnedMin,
            skewer.frontScore < food.cookedMax, skewer.backScore < food.cookedMax};
}

// The lower bound is inside and the upper one outside, so a score equal to burnedMin never counts
// as cooked.
bool InWindow(float score, float from, float below) {
    return score >= from && score < below;
}

}  // namespace

bool GrillFoodRuntime::IsCookedEnough() const {
    return foodItem && InWindow(frontScore, foodItem->cookedMax, foodItem->burnedMin) &&
           InWindow(backScore, foodItem->cookedMax, foodItem->burnedMin);
}

// Same test as IsCookedEnough, but the window opens at cookingMax instead of cookedMax.
bool GrillFoodRuntime::IsDoubleCooked() const {
    return foodItem && InWindow(frontScore, foodItem->cookingMax, foodItem->burnedMin) &&
           InWindow(backScore, foodItem->cookingMax, foodItem->burnedMin);
}

bool GrillFoodRuntime::IsBurned() const {
    if (!foodItem) return false;
    const Sides s = Judge(*this);
    return s.frontBurned || s.backBurned;
}

bool GrillFoodRuntime::IsDoubleBurned() const {
    if (!foodItem) return false;
    const Sides s = Judge(*this);
    return s.frontBurned && s.backBurned;
}

bool GrillFoodRuntime::IsSingleBurned() const {
    if (!foodItem) return false;
    const Sides s = Judge(*this);
    // True when exactly one side is burned; two burned sides give false here and true in
    // IsDoubleBurned.
    return s.frontBurned != s.backBurned;
}

bool GrillFoodRuntime::IsDoubleRaw() const {
    if (!foodItem) return false;
    const Sides s = Judge(*this);
    return s.frontRaw && s.backRaw;
}

bool GrillFoodRuntime::IsSingleRaw() const {
    if (!foodItem) return false;
    const Sides s = Judge(*this);
    return s.frontRaw != s.backRaw;
}

}  // namespace game
