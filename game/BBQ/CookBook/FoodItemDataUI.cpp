#include "game/BBQ/CookBook/FoodItemDataUI.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void FoodItemDataUI::SetData(const FoodItem& food) {
    ShowPicture(icon, food.foodIcon);
    if (foodName) foodName->text = food.foodName;
    if (score) score->text = ScoreWindowText(food);
}

std::string FoodItemDataUI::ScoreWindowText(const FoodItem& food) {
    // The shortest form that reads back the same float: 85 for 85.0, 72.5 for 72.5.
    return fmt::format("{}-{}", food.cookedMax, food.burnedMin);
}

}  // namespace game
