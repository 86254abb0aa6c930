#pragma once

#include "engine/core/Behaviour.h"
#include "game/Market/Cart/CartManager2.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One line of the cart on screen, with its minus, plus and delete buttons. The cart's change
// rebuilds the whole list, so a line never updates itself after a click.
class CartItemUI : public engine::Behaviour {
  public:
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;   // "鸡翅 10个"
    engine::Text* countText = nullptr;  // "10"
    engine::Text* priceText = nullptr;  // "￥300"
    engine::Text* yieldText = nullptr;  // "→ 100串": what the line becomes at home
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Button* deleteButton = nullptr;
    CartItemPtr data;

    void SetData(CartItemPtr cartData);
    void RefreshUI();
    void OnMinus();
    void OnPlus();
    void OnDelete();

  protected:
    void Awake() override;

  private:
    GoodsId goodsId() const;
};

}  // namespace game
