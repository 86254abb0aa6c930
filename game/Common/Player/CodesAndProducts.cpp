/*
 * Works directly on the player's record through a reference, which must outlive this object, and
 * calls the given save function after a code or product is added. Lookups are linear searches.
 */
#include "game/Common/Player/CodesAndProducts.h"

#include <algorithm>
#include <utility>

namespace game {

CodesAndProducts::CodesAndProducts(UserData& record, std::function<void()> save)
    : record_(record), save_(std::move(save)) {}

bool CodesAndProducts::HasUsedCode(const std::string& code) const {
    const auto& codes = record_.redeemCodes;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void CodesAndProducts::addRedeemCode(const std::string& code) {
    // Appends without looking for a duplicate; callers can ask HasUsedCode first.
    record_.redeemCodes.push_back(code);
    save_();
}

void CodesAndProducts::SetGiftCodeUsed(bool used) {
    record_.hasUsedGiftCode = used;
}

void CodesAndProducts::addPhoneProductId(PhoneProductId id) {
    auto& owned = record_.phoneProduct;
    if (id == PhoneProductId::IamHeigher) {
        auto autoSeason = std::find(owned.begin(), owned.end(), PhoneProductId::AutoAddSeason);
        // The erase comes before the push and the single save, so storage receives both changes
        // together.
        if (autoSeason != owned.end()) owned.erase(autoSeason);
    }
    owned.push_back(id);
    save_();
}

bool CodesAndProducts::HasPhoneProduct(PhoneProductId id) const {
    return OwnsPhoneProduct(record_, id);
}

bool OwnsPhoneProduct(const UserData& record, PhoneProductId id) {
    const auto& owned = record.phoneProduct;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace game
