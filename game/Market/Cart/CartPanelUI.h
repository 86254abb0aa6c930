#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The shopping list: the cart's lines with a separator under each, the totals, the budget
// left and the checkout. While shown it follows the cart and rebuilds the whole list on each
// change.
class CartPanelUI : public engine::Behaviour {
  public:
    engine::GameObject* contentRoot = nullptr;
    // One line, carrying a CartItemUI.
    ScreenTemplate cartItemPrefab;
    engine::Text* totalCountText = nullptr;
    engine::Text* totalPriceText = nullptr;
    engine::Text* remainingBudgetText = nullptr;
    engine::Button* checkoutButton = nullptr;
    engine::Button* closeButton = nullptr;
    // Shown while the cart is empty (optional).
    engine::GameObject* emptyHint = nullptr;
    // The budget left turns to this colour while the cart costs more than the budget.
    engine::Color budgetColor;
    engine::Color overBudgetColor;

    void RefreshUI();
    // A paid checkout answers with a toast of what was paid; a refused one shows nothing more:
    // the budget left is already negative on screen.
    void OnCheckout();
    void Close();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int checkoutListener_ = 0;
};

}  // namespace game
