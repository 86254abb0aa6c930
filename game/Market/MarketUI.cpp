/*
 * Wires the market screen's buttons, keeps the cart's budget level with the player's money and
 * decides whether the player may go home. Start binds the handlers and sets the first budget, and
 * Update then compares the two amounts in each frame. A press on the home button runs the
 * first-day check, and only a null answer from it leads on to the scene change.
 */
#include "game/Market/MarketUI.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Market/Cart/CartManager2.h"

namespace game {

void MarketUI::Start() {
    if (roleButton) roleButton->onClick.AddListener([this] { OpenShopItemList(); });
    // Unlike roleButton and shopItemPanel, the other buttons and shoppingListPanel are used
    // without a null check, so they must be set before Start runs.
    settingButton->onClick.AddListener([this] { OpenSettingPanel(); });
    goHomeButton->onClick.AddListener([this] { GoHome(); });
    shoppingListPanel->SetActive(false);
    if (shopItemPanel) shopItemPanel->SetActive(false);
    CloseSettingPanel();
    CartManager2* cart = RequireService<CartManager2>();
    const UserDataManager* store = RequireService<UserDataManager>();
    if (cart && store) cart->SetBudget(store->GetUserData().money);
}

void MarketUI::Update() {
    CartManager2* cart = RequireService<CartManager2>();
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!cart || !store) return;
    const int money = store->GetUserData().money;
    // The budget is written only when it differs: with 100 on both sides nothing happens, and once
    // money rises to 150 the next frame sets 150.
    if (cart->GetBudget() != money) cart->SetBudget(money);
}

void MarketUI::OpenShopItemList() {
    engine::Debug::Log("打开商店物品列表");
    Feedback::Sound("click_success");
    if (shopItemPanel)
        shopItemPanel->SetActive(true);
    else
        engine::Debug::Log("商店物品列表面板不存在，用日志代替");
}

void MarketUI::OpenSettingPanel() {
    Feedback::Sound("click_success");
    // Closing only hides the panel, so a later opening shows the same instance again instead of
    // building a second one.
    if (!settingInstance) settingInstance = settingPanelPrefab(gameObject());
    settingInstance->SetActive(true);
}

void MarketUI::CloseSettingPanel() {
    if (settingInstance) settingInstance->SetActive(false);
}

const char* MarketUI::MissingFirstDayPurchase() {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return nullptr;
    UserDataManager& store = *found;
    if (store.GetUserData().businessDay != 0) return nullptr;
    // Only the first gap is named. With neither wings nor coal the toast speaks of the wings, and
    // of the coal only after wings and chili are bought.
    if (store.GetGoodsCount(GoodsId::ChickenWings) == 0) return "未购买鸡翅";
    const SeasonTimeData* chili = store.getSeasonTimeDataBySeasonType(SeasonType::RedChiliPowder);
    // A seasoning without a record counts the same as one with no uses left.
    if (!chili || chili->remainTime <= 0) return "未购买调料";
    if (store.GetGoodsCount(GoodsId::Coal) == 0) return "未购买碳";
    return nullptr;
}

void MarketUI::GoHome() {
    if (const char* missing = MissingFirstDayPurchase()) {
        Feedback::Sound("reject_click");
        Feedback::Toast(missing);
        return;
    }
    Feedback::Sound("click_success");
    LeaveForHome();
}

void MarketUI::LeaveForHome() {
    TravelThroughPassage("Market", "Home");
}

}  // namespace game
