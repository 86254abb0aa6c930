#pragma once

#include <string>

#include "game/Common/Player/Records.h"

// What a jar's wish mark says while the order's skewers are seasoned: the shakes still owed
// ("×2", "×1"), done ("✓"), or a wish that is now broken. Shakes are those on the skewers,
// so every jar and the automatic seasoner count alike.
namespace game::wish_mark {

enum class Kind {
    ShakesOwed,    // "×2", "×1"
    Met,           // "✓"
    Unwanted,      // "不要": nothing shaken, as wished
    ShakenAnyway,  // "不要!": a seasoning the customer did not want is on the skewers
    TooMany,       // "多了": a third shake spoils a "×2" wish
};

struct Mark {
    Kind kind = Kind::ShakesOwed;
    std::string text;
    bool warning() const { return kind == Kind::ShakenAnyway || kind == Kind::TooMany; }
};

// `shaken`: how often that seasoning is on the order's skewers (0 before they are laid).
Mark MarkOf(RequestLevel wish, int shaken);

}  // namespace game::wish_mark
