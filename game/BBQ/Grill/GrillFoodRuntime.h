#pragma once

#include <string>
#include <vector>

#include "game/BBQ/Season/GrillSeasonData.h"
#include "game/Common/Player/Records.h"
#include "game/Food/FoodItem.h"

namespace game {

// One skewer on the grill: two sides that cook separately, which side lies on the fire, and
// the seasonings shaken onto it. Owned by the grill; never saved.
struct GrillFoodRuntime {
    std::string runtimeId;  // a fresh GUID text
    FoodItemPtr foodItem;
    int foodIndex = 0;  // position within its order, from 0
    float frontScore = 0.0f;
    float backScore = 0.0f;
    bool frontFacingFire = true;  // false after an odd number of flips
    // One entry per seasoning, in the order of its first shake.
    std::vector<GrillSeasonData> seasonDatas;

    // What the player sees: the side facing up, away from the coals.
    float GetDisplayScore() const;
    FoodState GetDisplayState() const;
    void Flip() { frontFacingFire = !frontFacingFire; }

    // Seasoning. HasSeason tests one request; MatchRequests passes Normal requests untested
    // and stops at the first failing one.
    void AddSeason(SeasonType seasonType);
    bool HasSeason(SeasonType seasonType, RequestLevel level) const;
    bool MatchRequests(const std::vector<OrderRequest>& requests) const;

    // Judging looks at both sides whatever faces the fire. A side is raw below cookedMax,
    // burned from burnedMin. Without a food definition every predicate is false.
    bool IsCookedEnough() const;
    bool IsBurned() const;
    bool IsDoubleBurned() const;
    bool IsSingleBurned() const;
    bool IsDoubleRaw() const;
    bool IsSingleRaw() const;
    bool IsDoubleCooked() const;

  private:
    const GrillSeasonData* FindSeason(SeasonType seasonType) const;
};

}  // namespace game
