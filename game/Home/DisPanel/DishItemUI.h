#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "game/Home/DisPanel/DishPricing.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One row of the dish panel: servings, price with minus and plus, the profit rate in its
// colour, the expiry date. The price lives in the row until the panel saves.
class DishItemUI : public engine::Behaviour {
  public:
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* kindText = nullptr;  // prepared already, or to be prepared by saving
    engine::Text* countText = nullptr;
    engine::Text* profit = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Text* expireText = nullptr;
    DishViewData* data = nullptr;
    std::function<void()> onChanged;

    void Init(DishViewData* viewData, std::function<void()> onChangedCallback);
    void RefreshUI();
    void OnMinus();
    void OnPlus();

  protected:
    void Awake() override;

  private:
    void Step(int direction);
};

}  // namespace game
