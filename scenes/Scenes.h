#pragma once

namespace scenes {

// Registers the builder of every scene under its name.
void RegisterAllScenes();

}  // namespace scenes
