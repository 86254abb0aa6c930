/*
 * Holds the shop's catalogue and carries out purchases against the player's record. Ownership is
 * not stored here: it is asked from UserDataManager each time, so the list of open products
 * follows the record. A purchase ends with OnPurchaseCompleted, on which the shop list and the
 * sold-out notice rebuild themselves.
 */
#include "game/Home/Phone/PhoneProductDataManager.h"

#include "game/Common/Feedback.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

void PhoneProductDataManager::Awake() {
    if (!ClaimInstance()) return;
    if (products.empty()) products = LoadedCatalogue<std::vector<PhoneProductData>>::Get();
}

bool PhoneProductDataManager::pay(const PhoneProductData& product) {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return false;
    UserDataManager& store = *found;
    if (!store.TryConsumeMoney(product.productPrice)) {
        Feedback::Sound("reject_click");
        return false;
    }
    // Booked as a negative amount: a product costing 300 enters the Shop account as -300.
    BookOtherMoney(OtherMoney::Shop, -product.productPrice);
    store.addPhoneProductId(product.productId);
    // Raised only after ownership is recorded, because the listeners call getNoPayList and would
    // otherwise still find the product open.
    OnPurchaseCompleted.Raise();
    return true;
}

// The pointers refer into products, so they hold only while that vector is left unchanged.
// Catalogue order is kept.
std::vector<const PhoneProductData*> PhoneProductDataManager::getNoPayList() const {
    std::vector<const PhoneProductData*> open;
    for (const PhoneProductData& product : products)
        if (!isHasPhoneProduct(product.productId)) open.push_back(&product);
    return open;
}

bool PhoneProductDataManager::isHasPhoneProduct(PhoneProductId id) const {
    const UserDataManager* store = RequireService<UserDataManager>();
    return store && store->HasPhoneProduct(id);
}

// Returns null for an id the catalogue lacks; with duplicate ids the first entry wins.
const PhoneProductData* PhoneProductDataManager::getPhoneProductDataById(PhoneProductId id) const {
    for (const PhoneProductData& product : products)
        if (product.productId == id) return &product;
    return nullptr;
}

}  // namespace game
