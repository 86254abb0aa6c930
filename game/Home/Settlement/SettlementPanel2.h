#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PlayerTopUI;

// The day's accounts at home: fixed cost, purchases, sales and their difference. Filled each
// time it is shown; its end-of-day button is wired by the home.
class SettlementPanel2 : public engine::Behaviour {
  public:
    engine::Text* fixedCostText = nullptr;
    engine::Text* purchaseCostText = nullptr;
    engine::Text* salesText = nullptr;
    engine::Text* profitText = nullptr;
    PlayerTopUI* _playerTopUI = nullptr;
    engine::Button* endToday = nullptr;

    void Show();
    // Sales minus purchases, "+" when above 0 (the fixed cost is not part of it).
    static std::string DifferenceText(int sales, int purchases);

  protected:
    void OnEnable() override;
};

}  // namespace game
