#pragma once

#include "game/BBQ/Grill/GrillFoodRuntime.h"

// Where one side of a skewer stands against its food's done band, as the side's badge shows
// it: a bar from raw to past the burnt limit with the band marked, a marker at the score, and
// a word. A side is done from cookedMax and burnt from burnedMin (the judging's bounds); the
// last tenth below burnedMin is near-burnt.
namespace game::side_readout {

enum class Standing { Raw, Done, NearBurnt, Burnt };

// Within this share of burnedMin below it a side is near-burnt.
inline constexpr float kNearBurntShare = 0.1f;
// The bar runs from 0 to this many times burnedMin, so a burnt side still moves on it.
inline constexpr float kBarEndOfBurnt = 1.25f;

Standing StandingOf(const FoodItem& food, float score);
// "生", "熟", "快焦", "焦".
const char* WordOf(Standing standing);

// Places on the bar, 0 at its left end and 1 at its right end.
struct Bar {
    float doneFrom = 0;   // cookedMax
    float nearBurnt = 0;  // where near-burnt starts
    float burntFrom = 0;  // burnedMin
    float marker = 0;     // the score, held at the bar's ends
};
Bar BarOf(const FoodItem& food, float score);

// The side lying on the coals is near-burnt: turn the skewers now ("快翻").
bool TurnNow(const GrillFoodRuntime& skewer);

}  // namespace game::side_readout
