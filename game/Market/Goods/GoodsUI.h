#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One price tag of the market stall. A click drops the good's units per click into the cart
// and opens the shopping list. A locked good's tag stays hidden for the visit. The tag says
// what a click buys and what that becomes at home, and for a food how many skewers tonight's
// customers are likely to ask for.
class GoodsUI : public engine::Behaviour {
  public:
    GoodsId goodsId = GoodsId::None;
    engine::Text* currentPriceText = nullptr;  // "¥30/个"
    engine::Text* unitsText = nullptr;         // "5个 → 50串"
    engine::Text* forecastText = nullptr;      // "今晚约 40-60 串"; hidden but for foods
    engine::Image* goodsIcon = nullptr;
    engine::Text* goodsName = nullptr;
    engine::Button* tagButton = nullptr;
    engine::GameObject* shoppingListPanel = nullptr;
    // Tonight's guess for a food good, from the customers' area (the scene sets it); "" or
    // unset shows none.
    std::function<std::string(const GoodsItem&)> tonightsForecast;
    // Found when the tag starts.
    GoodsItemPtr goodsItem;

    void RefreshUI();
    void OpenShoppingList();
    void OnClickPriceTag();

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
