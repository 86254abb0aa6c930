#pragma once

namespace scenes {

// Registers the builder of every scene of the game under its name; with `withDevScenes` also
// the developers' scenes (UITest, ViewsTest, SettingsTest), which the shipped game leaves out.
void RegisterAllScenes(bool withDevScenes = false);

}  // namespace scenes
