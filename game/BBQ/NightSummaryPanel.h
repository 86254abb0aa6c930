#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct NightSummary;

// The evening in figures when the stall closes, before the walk home: served orders, perfect
// serves, income, orders that paid nothing, tonight's reviews and the dishes left over.
class NightSummaryPanel : public engine::Behaviour {
  public:
    engine::Text* servedText = nullptr;
    engine::Text* perfectText = nullptr;
    engine::Text* incomeText = nullptr;
    engine::Text* noPayText = nullptr;
    engine::Text* reviewText = nullptr;
    engine::Text* leftoverText = nullptr;
    engine::Button* continueButton = nullptr;  // 回家, wired by the stall

    void Show(const NightSummary& summary);
};

}  // namespace game
