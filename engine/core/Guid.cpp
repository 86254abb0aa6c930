/*
 * Draws 32 random hex digits and overrides those that mark the version and variant.
 */
#include "engine/core/Guid.h"

#include "engine/core/Random.h"

namespace engine {

std::string NewGuid() {
    static const char* const kHex = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text.push_back('-');
        int nibble = Random::Range(0, 16);
        if (i == 12) nibble = 4;                 // version 4
        // Keeps the two low bits, giving 8 to b: 7 becomes 8 | 3 = 11, 'b'.
        if (i == 16) nibble = 8 | (nibble & 3);  // RFC 4122 variant
        text.push_back(kHex[nibble]);
    }
    return text;
}

}  // namespace engine
