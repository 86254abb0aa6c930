#pragma once

#include <span>

#include "engine/core/GameObject.h"
#include "game/Common/RequireService.h"

namespace game {

// One process-wide service of the start-up: made unless one exists already, so a run may start
// in any scene and a scene reload makes none twice.
struct ServiceStep {
    const char* name;
    bool (*exists)();
    void (*create)(const char* name);
};

// The step of a service that lives on an object of its own name.
template <class Service>
constexpr ServiceStep StepFor(const char* name) {
    return {name, [] { return FindService<Service>() != nullptr; },
            [](const char* objectName) {
                engine::GameObject::Create(objectName)->AddComponent<Service>();
            }};
}

// Runs the steps in their order, each one only where its service is missing.
inline void RunServiceSteps(std::span<const ServiceStep> steps) {
    for (const ServiceStep& step : steps)
        if (!step.exists()) step.create(step.name);
}

}  // namespace game
