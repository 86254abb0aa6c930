#pragma once

#include <string>

#include "engine/data/PictureRef.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One seasoning of the catalogue (assets/data/seasons.json).
struct SeasonItem {
    SeasonType seasonType = SeasonType::Cumin;
    std::string seasonName;
    engine::PictureRef icon;
    engine::PictureRef bottleSprite;  // the bottle at the stall
    engine::PictureRef operationArm;  // the arm of the shaking animation
    engine::PictureRef spoonSprite;   // the spoon the arm holds
    // The pictures the effect templates show: the seasoning falling once per shake, and the
    // specks that stay on a seasoned skewer. No picture: no effect.
    engine::PictureRef fallEffectPrefab;
    engine::PictureRef foodEffectPrefab;
};

}  // namespace game
