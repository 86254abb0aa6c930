#pragma once

#include "engine/core/Behaviour.h"
#include "game/Home/Phone/PhoneProductData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One entry of the phone shop: picture, name, description, effect, price and the buy button.
class PhoneProduct : public engine::Behaviour {
  public:
    engine::Image* productImage = nullptr;
    engine::Text* productName = nullptr;
    engine::Text* productDesc = nullptr;
    engine::Text* productEffect = nullptr;
    engine::Text* productPrice = nullptr;
    engine::Button* payBtn = nullptr;
    PhoneProductId productID = PhoneProductId::None;
    PhoneProductData ProductData;

    void Init(const PhoneProductData& data);
    void OnClickBuy();
};

}  // namespace game
