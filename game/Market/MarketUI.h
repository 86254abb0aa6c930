#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Button;
}

namespace game {

// The market screen: the stall of price tags, the shopping list, the settings and the way home.
// On the first business day the player leaves only with chicken wings, seasoning and coal.
class MarketUI : public engine::Behaviour {
  public:
    engine::Button* roleButton = nullptr;  // optional: opens the shop item list
    engine::Button* settingButton = nullptr;
    engine::Button* goHomeButton = nullptr;
    engine::GameObject* shoppingListPanel = nullptr;
    engine::GameObject* shopItemPanel = nullptr;  // optional
    // Made once, on the first opening, under the market screen.
    ScreenTemplate settingPanelPrefab;
    engine::GameObject* settingInstance = nullptr;

    void OpenShopItemList();
    void OpenSettingPanel();
    void CloseSettingPanel();
    // Refused with a toast on the first business day while a first purchase is missing.
    void GoHome();

  protected:
    // Binds the buttons, hides the panels and renews the cart's budget for this visit.
    void Start() override;
    // Keeps the budget at the player's money: a gift code redeemed in the settings here adds
    // money, and the next checkout would otherwise write the money back without it.
    void Update() override;

  private:
    // The first missing first-day purchase, or null when the player may leave.
    static const char* MissingFirstDayPurchase();
    // The one way out of the market.
    static void LeaveForHome();
};

}  // namespace game
