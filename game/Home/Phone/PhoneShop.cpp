#include "game/Home/Phone/PhoneShop.h"

#include "game/Common/ViewHelpers.h"
#include "game/Home/Phone/PhoneProduct.h"
#include "game/Home/Phone/PhoneProductDataManager.h"

namespace game {

void PhoneShop::OnEnable() {
    PhoneProductDataManager::Instance->OnPurchaseCompleted.Subscribe(this, [this] { Refresh(); });
}

void PhoneShop::OnDisable() {
    PhoneProductDataManager::Instance->OnPurchaseCompleted.Unsubscribe(this);
}

void PhoneShop::Refresh() {
    DestroyChildren(contentParent);
    for (const PhoneProductData* product : PhoneProductDataManager::Instance->getNoPayList()) {
        engine::GameObject* entry = productUIPrefab(contentParent);
        if (auto* view = entry->GetComponent<PhoneProduct>()) view->Init(*product);
    }
}

}  // namespace game
