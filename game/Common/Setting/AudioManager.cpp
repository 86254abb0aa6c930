/*
 * Clamps each volume before it is kept, applied or stored, and turns volumes into percent text;
 * only the music setter reaches the audio listener.
 */
#include "game/Common/Setting/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSettings.h"
#include "engine/data/PreferenceStore.h"

namespace game {

namespace {
float ClampVolume(float value) {
    // Comparisons with NaN are false, so std::clamp would pass it through; it is caught first and
    // becomes silence.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void AudioManager::SetBgmVolume(float value) {
    BgmVolume = ClampVolume(value);
    engine::AudioListener::SetVolume(BgmVolume);
    engine::PreferenceStore::Instance().SetFloat(kBgmKey, BgmVolume);
}

void AudioManager::SetSfxVolume(float value) {
    SfxVolume = ClampVolume(value);
    engine::PreferenceStore::Instance().SetFloat(kSfxKey, SfxVolume);
}

// 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
int VolumePercent(float value) {
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(ClampVolume(value) * 100.0f));
}

std::string VolumePercentText(float value) {
    return std::to_string(VolumePercent(value)) + "%";
}

}  // namespace game
