#pragma once

#include <string>

namespace engine {

// A font file and its face (a .ttc holds several). The renderer opens it at each size used.
struct Font {
    std::string path;
    int faceIndex = 0;
    std::string family;

    bool operator==(const Font&) const = default;
    // The game's font for Chinese text, chosen at start-up (--font or fontconfig).
    static const Font& Default();
    static void SetDefault(Font font);
};

enum class FontStyle { Normal, Bold };

}  // namespace engine
