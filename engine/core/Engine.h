#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// The frame loop: input -> Start/Update of every active behaviour (those surviving scene loads
// first, then the scene's, each in tree order) -> routines -> render -> destroys and a
// requested scene load; fast forward repeats all but input and drawing (Time::stepsPerFrame).
class Engine {
  public:
    // One frame of `rawSeconds` real time (capped by Time).
    static void Step(double rawSeconds);
    // Loads the first scene at once (no frame needed).
    static void LoadFirstScene(const std::string& name);

    static void SetInputPhase(std::function<void()> phase);
    static void SetRenderPhase(std::function<void()> phase);

    static void NotifyApplicationQuit();
    static void NotifyApplicationPause(bool paused);

    static void RequestQuit();
    static bool QuitRequested();

    // The process as it started, for tests and the end of a run: destroys every object
    // (OnDestroy runs), forgets the registered scenes, the bootstrap and the frame's phases,
    // then runs every reset of ResetRegistry.h.
    static void Reset();

    // Visits every object of the active scene, then the surviving ones, depth first.
    static void ForEachRoot(const std::function<void(GameObject*)>& visit);
};

}  // namespace engine
