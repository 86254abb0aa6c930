#pragma once

#include "game/Common/Player/Enums.h"

namespace game {

// How often one seasoning was shaken onto one skewer.
struct GrillSeasonData {
    SeasonType seasonType = SeasonType::Cumin;
    int count = 0;  // never below 0

    void AddCount(int value) { count = count + value < 0 ? 0 : count + value; }
    // How the count reads against a request: none below 1, More at exactly 2, else Normal
    // (three shakes read as Normal, not More).
    RequestLevel GetLevel() const {
        if (count < 1) return RequestLevel::None;
        if (count == 2) return RequestLevel::More;
        return RequestLevel::Normal;
    }
};

}  // namespace game
