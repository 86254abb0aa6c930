#pragma once

#include <memory>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/Market/Cart/CartItemData.h"

namespace game {

using CartItemPtr = std::shared_ptr<CartItemData>;

// The market's cart for the whole run: its lines (at most one per good, in the order the goods
// were first added), the budget the player may spend and the checkout that pays for it all.
// The lines are never saved; the budget is renewed from the player's money at each visit.
class CartManager2 : public engine::Service<CartManager2> {
  public:
    // Raised after every change of the lines or of the budget.
    engine::Notification OnCartChanged;

    // Lines. Counts of 0 or less and missing goods or lines change nothing and raise nothing.
    void AddItem(const GoodsItemPtr& item, int count);
    void Increase(GoodsId goodsId);
    // A line that reaches 0 goes.
    void Decrease(GoodsId goodsId);
    void Remove(GoodsId goodsId);
    void Clear();
    const std::vector<CartItemPtr>& GetAllCartItems() const { return cartItems_; }
    CartItemPtr FindCartItem(GoodsId goodsId) const;

    // Totals; the remaining budget is negative while the cart costs more than the budget.
    int GetTotalCount() const;
    int GetTotalPrice() const;
    int GetRemainingBudget() const;
    void SetBudget(int value);
    int GetBudget() const { return budget_; }

    // Pays for the whole cart: goods into the ledger, seasoning packs into seasoning uses,
    // the player's money set to what is left, the record saved in one write, the day's
    // purchases booked. False (and nothing changed) when the budget does not cover the total.
    bool Checkout();
    void NotifyChanged() { OnCartChanged.Raise(); }

    // How many units one click on a good's price tag puts into the cart.
    int UnitsPerClick(GoodsId goodsId) const;

  protected:
    void Awake() override;

  private:
    void PayLine(const CartItemData& line);

    std::vector<CartItemPtr> cartItems_;
    int budget_ = 0;
};

}  // namespace game
