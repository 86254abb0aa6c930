#include "scenes/Scenes.h"

#include "engine/core/Scene.h"

namespace scenes {

void RegisterAllScenes() {
    // Bare stand-ins until their screens exist.
    for (const char* name : {"StartGame", "Home", "Market", "WorkPlace"})
        engine::SceneManager::Register(name, [] {});
}

}  // namespace scenes
