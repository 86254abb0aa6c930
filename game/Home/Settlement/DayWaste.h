#pragma once

#include <string>
#include <vector>

namespace game {

// What tonight's day advance will throw away: dish lots and raw food that expire today (dish
// lots after the refrigerator's shelf life is applied), by name, with what they cost.
struct DayWaste {
    struct Line {
        std::string name;
        std::string amount;  // "94串", or raw goods in their own measure word ("3个")
    };
    std::vector<Line> lines;
    // At today's market prices: a serving costs its good's price over the servings it makes.
    int value = 0;
};

DayWaste WasteTonight();
// "将过期: 鸡翅 94串 (进价约 ¥47)", or "将过期: 无".
std::string WasteText(const DayWaste& waste);

}  // namespace game
