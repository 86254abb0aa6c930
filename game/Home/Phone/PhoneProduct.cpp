/*
 * Fills one shop row from a product record and turns a click on its button into a purchase. The
 * row keeps its own copy of the record, which the click later hands to furnishing::BuyProduct.
 */
#include "game/Home/Phone/PhoneProduct.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/ViewHelpers.h"
#include "game/Home/Phone/HomeFurnishingRules.h"

namespace game {

void PhoneProduct::Init(const PhoneProductData& data) {
    ProductData = data;
    productID = data.productId;
    ShowPicture(productImage, data.productImg);
    productName->text = data.productName;
    productDesc->text = data.productDesc;
    productEffect->text = data.productEffect;
    productPrice->text = "￥" + std::to_string(data.productPrice);
    // Clearing first keeps a row that is initialised twice from buying twice on one click.
    payBtn->onClick.RemoveAllListeners();
    payBtn->onClick.AddListener([this] { OnClickBuy(); });
}

// A refused purchase shows nothing here; when money is short, pay has already played the reject
// sound.
void PhoneProduct::OnClickBuy() {
    // Bought, the entry leaves the shop at once: the toast is the answer the player keeps.
    if (furnishing::BuyProduct(ProductData)) {
        Feedback::Sound("click_success");
        Feedback::Toast("购买成功：" + ProductData.productName);
    }
}

}  // namespace game
