#include "app/autoplay/Style.h"

namespace autoplay {

const char* NameOf(Style style) {
    return style == Style::Careful ? "careful" : "careless";
}

float Dice::Unit() {
    // splitmix64: small, fast and the same on every platform.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace autoplay
