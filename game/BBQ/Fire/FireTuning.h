#pragma once

#include <string>

#include "engine/data/Record.h"

namespace game {

// The coal and the fire it makes (assets/data/fire.json): how much coal the grill holds, how
// long one piece lasts at each fire level (seconds of scaled frame time), the share of a full
// grill at which the fire turns medium and high, and the points per second a skewer's side on
// the fire gains at each level.
struct FireTuning {
    int maxCoalCount = 0;
    int lowPersistTime = 0;
    int mPersistTime = 0;
    int hPersistTime = 0;
    float mediumFilling = 0.0f;
    float highFilling = 0.0f;
    float lowPointsPerSecond = 0.0f;
    float mediumPointsPerSecond = 0.0f;
    float highPointsPerSecond = 0.0f;

    static constexpr auto Fields() {
        using engine::Field;
        using T = FireTuning;
        return std::make_tuple(
            Field("maxCoalCount", &T::maxCoalCount), Field("lowPersistTime", &T::lowPersistTime),
            Field("mPersistTime", &T::mPersistTime), Field("hPersistTime", &T::hPersistTime),
            Field("mediumFilling", &T::mediumFilling), Field("highFilling", &T::highFilling),
            Field("lowPointsPerSecond", &T::lowPointsPerSecond),
            Field("mediumPointsPerSecond", &T::mediumPointsPerSecond),
            Field("highPointsPerSecond", &T::highPointsPerSecond));
    }
};

inline constexpr const char* kFireTuningFile = "fire.json";

// Reads the file strictly: every field present, nothing unknown, values that make sense. False
// with `error` naming the file and the first problem; `out` untouched then.
bool ReadFireTuning(const std::string& file, FireTuning& out, std::string& error);

}  // namespace game
