#include "game/BBQ/Season/WishMark.h"

namespace game::wish_mark {

Mark MarkOf(RequestLevel wish, int shaken) {
    if (wish == RequestLevel::None)
        return shaken > 0 ? Mark{Kind::ShakenAnyway, "不要!"} : Mark{Kind::Unwanted, "不要"};
    // A plain wish takes any number of shakes; "多" exactly two.
    const int wanted = wish == RequestLevel::More ? 2 : 1;
    if (shaken < wanted) return {Kind::ShakesOwed, "×" + std::to_string(wanted - shaken)};
    if (wish == RequestLevel::More && shaken > wanted) return {Kind::TooMany, "多了"};
    return {Kind::Met, "✓"};
}

}  // namespace game::wish_mark
