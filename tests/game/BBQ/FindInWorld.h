#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Objects of a built screen by name, for tests that look at a whole scene.
namespace find_in_world {

// The first object of that name below `root` (depth first), or null.
inline engine::GameObject* FindNamed(engine::GameObject* root, const std::string& name) {
    if (!root || root->name() == name) return root;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (engine::GameObject* found = FindNamed(root->child(i), name)) return found;
    return nullptr;
}

// The object of that name anywhere in the world.
inline engine::GameObject* Find(const std::string& name) {
    engine::GameObject* found = nullptr;
    engine::Engine::ForEachRoot([&](engine::GameObject* root) {
        if (!found) found = FindNamed(root, name);
    });
    return found;
}

template <class T>
T* FindComponent(const std::string& name) {
    engine::GameObject* object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace find_in_world
