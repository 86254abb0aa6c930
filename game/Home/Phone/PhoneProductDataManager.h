#pragma once

#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/Home/Phone/PhoneProductData.h"

namespace game {

// The phone shop's catalogue and its purchases. Every product is bought once and owned for the
// rest of the game; the owned list lives in the game record.
class PhoneProductDataManager : public engine::Service<PhoneProductDataManager> {
  public:
    // Set by the builder before Awake; when left empty, Awake copies the loaded catalogue.
    std::vector<PhoneProductData> products;
    // Raised after each purchase that went through.
    engine::Notification OnPurchaseCompleted;

    // Refused with "reject_click" alone when the money is short; true when bought.
    bool pay(const PhoneProductData& product);
    std::vector<const PhoneProductData*> getNoPayList() const;
    bool isHasPhoneProduct(PhoneProductId id) const;
    const PhoneProductData* getPhoneProductDataById(PhoneProductId id) const;

  protected:
    void Awake() override;
};

}  // namespace game
