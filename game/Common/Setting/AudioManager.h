#pragma once

#include <string>

#include "engine/core/Service.h"

namespace game {

// Holds the two volumes of the settings panel. The music volume is the master volume of all
// sound (effects included); the effects volume is only remembered. Both preference keys are
// written on every change and never read back: the record's volumes are what a panel applies.
// The latest holder created is Instance; it lives with the screen that made it.
class AudioManager : public engine::LatestInstance<AudioManager> {
  public:
    static constexpr const char* kBgmKey = "BGM_VOLUME";
    static constexpr const char* kSfxKey = "SFX_VOLUME";

    float BgmVolume = 0.8f;
    float SfxVolume = 0.8f;

    // Values outside 0..1 (or not a number) are clamped before they are used or stored.
    void SetBgmVolume(float value);
    void SetSfxVolume(float value);

  protected:
    void Awake() override { ClaimLatest(); }
};

// A volume 0..1 as the panel shows it: whole percent, halves to the even neighbour, then "%".
int VolumePercent(float value);
std::string VolumePercentText(float value);

}  // namespace game
