#pragma once

#include <functional>
#include <string>

#include "game/Common/Player/UserData.h"

namespace game {

// The gift codes the player has redeemed and the phone products bought; each addition saves.
class CodesAndProducts {
  public:
    CodesAndProducts(UserData& record, std::function<void()> save);

    // Exact, case-sensitive comparison.
    bool HasUsedCode(const std::string& code) const;
    void addRedeemCode(const std::string& code);
    // Does not save.
    void SetGiftCodeUsed(bool used);
    // Buying IamHeigher gives up AutoAddSeason.
    void addPhoneProductId(PhoneProductId id);
    bool HasPhoneProduct(PhoneProductId id) const;

  private:
    UserData& record_;
    std::function<void()> save_;
};

bool OwnsPhoneProduct(const UserData& record, PhoneProductId id);

}  // namespace game
