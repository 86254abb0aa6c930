#pragma once

namespace scenes {

// "SettingsTest": a development screen with only a settings button over the stall backdrop, to
// look at the settings panels and drive them from scripts.
void RegisterSettingsTestScene();

}  // namespace scenes
