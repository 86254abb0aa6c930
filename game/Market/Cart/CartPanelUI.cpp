/*
 * Shows the cart and carries the checkout click to CartManager2. Enabling subscribes to
 * OnCartChanged, attaches the checkout listener and draws once; from then on each change of the
 * cart comes back through RefreshUI, including those made by the rows' own buttons. Lines and
 * totals are not cached but read anew from the cart on every rebuild.
 */
#include "game/Market/Cart/CartPanelUI.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/RequireService.h"
#include "game/Common/UILineTool.h"
#include "game/Market/Cart/CartItemUI.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/Cart/CheckoutReceipt.h"

namespace game {

namespace {
constexpr float kSeparatorWidth = 500.0f;
constexpr float kSeparatorHeight = 2.0f;
constexpr engine::Color kSeparatorColor{0.4f, 0.3f, 0.2f};
constexpr float kSeparatorAlpha = 0.4f;
}  // namespace

void CartPanelUI::Awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
}

void CartPanelUI::OnEnable() {
    if (CartManager2* cart = RequireService<CartManager2>())
        cart->OnCartChanged.Subscribe(this, [this] { RefreshUI(); });
    // The id is kept so OnDisable can remove exactly this listener; otherwise each reopening would
    // add another and one click would check out several times.
    checkoutListener_ = checkoutButton->onClick.AddListener([this] { OnCheckout(); });
    // Catches up with changes made while the panel was hidden and unsubscribed.
    RefreshUI();
}

void CartPanelUI::OnDisable() {
    if (CartManager2* cart = FindService<CartManager2>()) cart->OnCartChanged.Unsubscribe(this);
    checkoutButton->onClick.RemoveListener(checkoutListener_);
}

void CartPanelUI::RefreshUI() {
    const CartManager2* found = RequireService<CartManager2>();
    if (!found) return;
    const CartManager2& cart = *found;
    // Hidden at once, so the old lines are not laid out beside the new ones before they go.
    for (std::size_t i = contentRoot->childCount(); i-- > 0;) {
        // Counting down keeps the remaining indices valid even if a child leaves the list at once.
        contentRoot->child(i)->SetActive(false);
        engine::GameObject::Destroy(contentRoot->child(i));
    }
    for (const CartItemPtr& line : cart.GetAllCartItems()) {
        engine::GameObject* row = cartItemPrefab(contentRoot);
        row->GetComponent<CartItemUI>()->SetData(line);
        UILineTool::CreateHorizontalLine(contentRoot, kSeparatorWidth, kSeparatorHeight,
                                         kSeparatorColor, kSeparatorAlpha);
    }
    if (emptyHint) emptyHint->SetActive(cart.GetAllCartItems().empty());
    totalCountText->text = std::to_string(cart.GetTotalCount());
    totalPriceText->text = fmt::format("￥{}", cart.GetTotalPrice());
    const int remaining = cart.GetRemainingBudget();
    remainingBudgetText->text = fmt::format("￥{}", remaining);
    // Exactly 0 left still counts as within the budget.
    remainingBudgetText->color = remaining < 0 ? overBudgetColor : budgetColor;
}

void CartPanelUI::OnCheckout() {
    CartManager2* cart = RequireService<CartManager2>();
    if (!cart) return;
    Feedback::Sound("click_success");
    // Built before Checkout, which empties the lines it names; the text is shown only if the
    // payment succeeds.
    const std::string receipt = CheckoutReceipt(cart->GetAllCartItems(), cart->GetTotalPrice());
    if (!cart->Checkout()) return;
    Feedback::Toast(receipt);
    RefreshUI();
}

void CartPanelUI::Close() {
    Feedback::Sound("click_success");
    gameObject()->SetActive(false);
}

}  // namespace game
