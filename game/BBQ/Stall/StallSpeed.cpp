#include "game/BBQ/Stall/StallSpeed.h"

#include <algorithm>
#include <array>

#include "engine/data/PreferenceStore.h"

namespace game::stall_speed {

namespace {
constexpr std::array kSpeeds{1, 2, 4};

bool IsSpeed(int speed) {
    return std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end();
}
}  // namespace

int Stored() {
    const int stored = engine::PreferenceStore::Instance().GetInt(kPreferenceKey, 1);
    return IsSpeed(stored) ? stored : 1;
}

void Store(int speed) {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetInt(kPreferenceKey, speed);
    // A preference that cannot be written only comes back as x1 next time; the saved game's
    // own writes tell the player about the disk.
    store.Flush();
}

int Next(int speed) {
    const auto at = std::find(kSpeeds.begin(), kSpeeds.end(), speed);
    if (at == kSpeeds.end() || at + 1 == kSpeeds.end()) return kSpeeds.front();
    return *(at + 1);
}

std::string Label(int speed) {
    return "×" + std::to_string(speed);
}

}  // namespace game::stall_speed
