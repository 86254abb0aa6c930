#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PlayerTopUI;

// The day's accounts at home: the money at the day's start, purchases, sales and every other
// spend and gain, which add up to the money now; their difference, the fixed cost the rest will
// charge and what it will throw away. Filled each time it is shown; its end-of-day button is
// wired by the home.
class SettlementPanel2 : public engine::Behaviour {
  public:
    engine::Text* fixedCostText = nullptr;
    engine::Text* purchaseCostText = nullptr;
    engine::Text* salesText = nullptr;
    engine::Text* profitText = nullptr;
    engine::Text* startMoneyText = nullptr;
    engine::Text* otherText = nullptr;
    engine::Text* moneyNowText = nullptr;
    engine::Text* wasteText = nullptr;
    PlayerTopUI* _playerTopUI = nullptr;
    engine::Button* endToday = nullptr;

    void Show();
    // Sales minus purchases, "+" when above 0 (the fixed cost is not part of it).
    static std::string DifferenceText(int sales, int purchases);

  protected:
    void OnEnable() override;
};

}  // namespace game
