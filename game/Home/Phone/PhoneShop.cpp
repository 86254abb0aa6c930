/*
 * Builds the visible shop list, one prefab entry for each product still open. Start fills it once,
 * and while enabled it listens for completed purchases and rebuilds the whole list after each.
 */
#include "game/Home/Phone/PhoneShop.h"

#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"
#include "game/Home/Phone/PhoneProduct.h"
#include "game/Home/Phone/PhoneProductDataManager.h"

namespace game {

void PhoneShop::OnEnable() {
    if (auto* shop = RequireService<PhoneProductDataManager>())
        shop->OnPurchaseCompleted.Subscribe(this, [this] { Refresh(); });
}

// Pairs with OnEnable through the same key, this, so a disabled list is no longer called.
void PhoneShop::OnDisable() {
    if (auto* shop = FindService<PhoneProductDataManager>())
        shop->OnPurchaseCompleted.Unsubscribe(this);
}

void PhoneShop::Refresh() {
    const auto* shop = RequireService<PhoneProductDataManager>();
    if (!shop) return;
    // Old rows go first, or each rebuild would append a second copy of the list. Without the shop
    // service the early return leaves them standing.
    DestroyChildren(contentParent);
    for (const PhoneProductData* product : shop->getNoPayList()) {
        engine::GameObject* entry = productUIPrefab(contentParent);
        if (auto* view = entry->GetComponent<PhoneProduct>()) view->Init(*product);
    }
}

}  // namespace game
