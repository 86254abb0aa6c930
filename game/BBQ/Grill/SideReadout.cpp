/*
 * Measures a side's score against its food's cookedMax and burnedMin. The bar and the standing
 * share one near-burnt start, so the needle and the word agree.
 */
#include "game/BBQ/Grill/SideReadout.h"

#include <algorithm>

namespace game::side_readout {

namespace {

float NearBurntFrom(const FoodItem& food) {
    // A burnedMin of 100 gives 90.
    return food.burnedMin * (1.0f - kNearBurntShare);
}

}  // namespace

Standing StandingOf(const FoodItem& food, float score) {
    if (score >= food.burnedMin) return Standing::Burnt;
    // A narrow band may start inside the near-burnt tenth: done comes first there.
    if (score >= NearBurntFrom(food) && score >= food.cookedMax) return Standing::NearBurnt;
    if (score >= food.cookedMax) return Standing::Done;
    return Standing::Raw;
}

const char* WordOf(Standing standing) {
    switch (standing) {
        case Standing::Raw:
            return "生";
        case Standing::Done:
            return "熟";
        case Standing::NearBurnt:
            return "快焦";
        case Standing::Burnt:
            return "焦";
    }
    return "";
}

Bar BarOf(const FoodItem& food, float score) {
    // With burnedMin 100 the bar ends at 125 and the burnt limit sits at 0.8. The floor of 1 keeps
    // the division from 0 when burnedMin is 0.
    const float end = std::max(food.burnedMin * kBarEndOfBurnt, 1.0f);
    const auto at = [end](float value) { return std::clamp(value / end, 0.0f, 1.0f); };
    // With cookedMax 95 and burnedMin 100, near-burnt starts at 95, not 90, as in StandingOf.
    return {at(food.cookedMax), at(std::max(NearBurntFrom(food), food.cookedMax)),
            at(food.burnedMin), at(score)};
}

bool TurnNow(const GrillFoodRuntime& skewer) {
    if (!skewer.foodItem) return false;
    const float onCoals = skewer.frontFacingFire ? skewer.frontScore : skewer.backScore;
    return StandingOf(*skewer.foodItem, onCoals) == Standing::NearBurnt;
}

}  // namespace game::side_readout
