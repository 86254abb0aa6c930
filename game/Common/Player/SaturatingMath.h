#pragma once

#include <cstdint>
#include <limits>

namespace game {

// Counters of the saved game can be edited by hand; an addition never overflows, it stops at
// the int range.
inline int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
inline int SaturatingAdd(int a, int b) {
    return ClampToInt(std::int64_t(a) + b);
}
inline int SaturatingSub(int a, int b) {
    return ClampToInt(std::int64_t(a) - b);
}

}  // namespace game
