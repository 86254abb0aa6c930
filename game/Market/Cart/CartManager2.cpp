/*
 * Keeps the cart's lines and budget, totals them and turns them into purchases. Edits look a line
 * up by good id, change it and then raise OnCartChanged, which is how listeners learn of it.
 * SetBudget has to supply the player's current money before Checkout, since Checkout writes what
 * remains of the budget back as the money. Counts and sums stop at the int range instead of
 * wrapping.
 */
#include "game/Market/Cart/CartManager2.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Debug.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/SeasonStock.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Market/MarketCatalogue.h"

namespace game {

void CartManager2::Awake() {
    ClaimInstance();
}

CartItemPtr CartManager2::FindCartItem(GoodsId goodsId) const {
    for (const CartItemPtr& line : cartItems_)
        if (line->goodsItem && line->goodsItem->goodsId == goodsId) return line;
    return nullptr;
}

void CartManager2::AddItem(const GoodsItemPtr& item, int count) {
    if (count <= 0 || !item) return;
    if (CartItemPtr line = FindCartItem(item->goodsId))
        line->count = SaturatingAdd(line->count, count);
    else
        cartItems_.push_back(std::make_shared<CartItemData>(CartItemData{item, count}));
    NotifyChanged();
}

void CartManager2::Increase(GoodsId goodsId) {
    CartItemPtr line = FindCartItem(goodsId);
    if (!line) return;
    line->count = SaturatingAdd(line->count, 1);
    NotifyChanged();
}

void CartManager2::Decrease(GoodsId goodsId) {
    CartItemPtr line = FindCartItem(goodsId);
    if (!line) return;
    // line is a copy of the pointer, not a reference into the vector, so std::erase can go on
    // comparing with it while the elements shift.
    if (--line->count <= 0) std::erase(cartItems_, line);
    NotifyChanged();
}

void CartManager2::Remove(GoodsId goodsId) {
    CartItemPtr line = FindCartItem(goodsId);
    if (!line) return;
    std::erase(cartItems_, line);
    NotifyChanged();
}

void CartManager2::Clear() {
    cartItems_.clear();
    NotifyChanged();
}

int CartManager2::GetTotalCount() const {
    // Summed in 64 bits: counts of 2,000,000,000 and 1,000,000,000 would overflow an int, but here
    // they clamp to 2,147,483,647.
    std::int64_t total = 0;
    for (const CartItemPtr& line : cartItems_)
        total += line->count;
    return ClampToInt(total);
}

int CartManager2::GetTotalPrice() const {
    std::int64_t total = 0;
    for (const CartItemPtr& line : cartItems_)
        total += line->TotalPrice();
    return ClampToInt(total);
}

int CartManager2::GetRemainingBudget() const {
    // A budget of 100 against a cart of 130 gives -30.
    return SaturatingSub(budget_, GetTotalPrice());
}

void CartManager2::SetBudget(int value) {
    budget_ = value;
    NotifyChanged();
}

int CartManager2::UnitsPerClick(GoodsId goodsId) const {
    const std::map<GoodsId, int>& units = LoadedCatalogue<MarketCatalogue>::Get().unitsPerClick;
    if (auto it = units.find(goodsId); it != units.end()) return it->second;
    engine::Debug::LogError("没有这个商品的每次购买数量, 按 1 件: {}", static_cast<int>(goodsId));
    return 1;
}

bool CartManager2::Checkout() {
    const int total = GetTotalPrice();
    // An exact match passes: budget 85 and total 85 leave 0.
    if (budget_ < total) {
        engine::Debug::Log("预算不足");
        return false;
    }
    UserDataManager* found = RequireService<UserDataManager>();
    SettlementManager* accounts = RequireService<SettlementManager>();
    // Checked before the first change, so a missing service leaves the lines, the budget and the
    // record as they were.
    if (!found || !accounts) return false;
    UserDataManager& store = *found;
    // Goods, seasoning uses and money reach storage in one write: a crash between the ledger's
    // saves and the money's would keep goods never paid for.
    const auto batch = store.BatchSaves();
    budget_ -= total;
    for (const CartItemPtr& line : cartItems_)
        PayLine(*line);
    // Overwrites the money rather than subtracting from it: a budget of 200 less a total of 85
    // stores 115.
    store.SetMoney(budget_);
    store.Save();
    // The lines go only after PayLine has read them, and before the notification, so listeners see
    // the empty cart together with the reduced budget.
    cartItems_.clear();
    NotifyChanged();
    accounts->AddPurchase(total);
    return true;
}

void CartManager2::PayLine(const CartItemData& line) {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!line.goodsItem || !store) return;
    if (line.goodsItem->goodsId == GoodsId::Season) {
        // Logged once per line, whatever the number of packs.
        store->AddOperationLog(OperationType::PaySeason);
        const int uses = LoadedCatalogue<MarketCatalogue>::Get().seasonUsesPerPack;
        // Multiplied in 64 bits before clamping; 2 packs at 50 uses each add 100.
        SeasonStock::Living()->AddCurrentUseTime(ClampToInt(std::int64_t(line.count) * uses));
    } else {
        store->AddGoodsCount(*line.goodsItem, line.count);
    }
}

}  // namespace game
