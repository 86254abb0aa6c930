#pragma once

#include "engine/core/Behaviour.h"
#include "game/Food/FoodItem.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One side's badge under its score: a bar from raw to past the burnt limit, the done band
// marked on it as a bracket with its near-burnt end set apart, a needle at the side's score,
// and the word for where it stands ("生", "熟", "快焦", "焦"). Position and word tell the
// standing; the colours only repeat it.
class SideGauge : public engine::Behaviour {
  public:
    engine::Text* wordText = nullptr;
    // Children of the bar, placed along it by their anchors.
    engine::RectTransform* doneBand = nullptr;
    engine::RectTransform* nearBurntBand = nullptr;
    engine::RectTransform* burntZone = nullptr;
    engine::RectTransform* needle = nullptr;

    void Show(const FoodItem& food, float score);
};

}  // namespace game
