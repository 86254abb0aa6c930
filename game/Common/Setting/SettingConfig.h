#pragma once

#include <string>

#include "engine/data/Record.h"

namespace game {

// The game's own settings, authored in assets/data/settings.json: the version shown in the
// settings panel and the web pages the game opens.
struct SettingConfig {
    static constexpr const char* kFile = "settings.json";

    std::string gameVersion = "0.0.1 Demo";
    std::string privacyUrl;
    // The game guide, opened from the main menu.
    std::string guideUrl;
    std::string customerServiceEmail;
    float defaultBgmVolume = 0.8f;
    float defaultSfxVolume = 0.8f;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("gameVersion", &SettingConfig::gameVersion),
                               Field("privacyUrl", &SettingConfig::privacyUrl),
                               Field("guideUrl", &SettingConfig::guideUrl),
                               Field("customerServiceEmail", &SettingConfig::customerServiceEmail),
                               Field("defaultBgmVolume", &SettingConfig::defaultBgmVolume),
                               Field("defaultSfxVolume", &SettingConfig::defaultSfxVolume));
    }

    // Reads the file of the asset folder's data/ (every field optional, unknown ones refused).
    // A missing or broken file is logged and gives the defaults.
    static SettingConfig Read(const std::string& file = kFile);
    // The same reading for the start's check: false with `error` naming the file and why.
    static bool ReadChecked(const std::string& file, SettingConfig& out, std::string& error);
};

}  // namespace game
