#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/Food/FoodItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One food in the cook book with the score window in which a side is cooked and not burned.
class FoodItemDataUI : public engine::Behaviour {
  public:
    engine::Image* icon = nullptr;
    engine::Text* foodName = nullptr;
    engine::Text* score = nullptr;  // "85-95", no trailing zeros

    void SetData(const FoodItem& food);
    static std::string ScoreWindowText(const FoodItem& food);
};

}  // namespace game
