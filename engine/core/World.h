#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {

// The live object tree and the lifecycle bookkeeping behind GameObject, Behaviour,
// SceneManager and Engine. Internal to engine/core.
class World {
  public:
    static World& Get();

    Scene& active();
    Scene& persistent() { return persistent_; }

    // Brings the behaviours of `object` (and its subtree) in line with its activation.
    void Refresh(GameObject* object, bool recursive);
    void Sync(Behaviour* behaviour);
    void QueueDestroy(GameObject* object);
    bool IsLive(const GameObject* object) const { return live_.count(object) != 0; }
    void Register(GameObject* object) {
        live_.insert(object);
        TreeChanged();
    }
    void Unregister(GameObject* object) {
        live_.erase(object);
        TreeChanged();
    }
    // Any change of which behaviours a frame visits, or of their order: an object made, freed,
    // moved, shown or hidden, or a behaviour added.
    void TreeChanged() { ++treeVersion_; }

    void OpenBuildScope() { ++buildDepth_; }
    void CloseBuildScope();

    void Frame(double rawSeconds);
    void LoadNow(const std::string& name);
    void ResetAll();
    void ForEachRoot(const std::function<void(GameObject*)>& visit);
    void ForEachRootServicesFirst(const std::function<void(GameObject*)>& visit);
    void ForEachBehaviour(const std::function<void(Behaviour*)>& visit);

    std::map<std::string, SceneManager::Builder> builders;
    std::function<void()> bootstrap;
    std::optional<std::string> pendingLoad;
    std::function<void()> inputPhase;
    std::function<void()> renderPhase;
    bool quitRequested = false;

  private:
    World() = default;
    // Start, Update and the routines of every shown behaviour: one step of the world.
    void RunBehaviours();
    void Teardown(GameObject* object);
    void FreeNow(GameObject* object);
    void ProcessDestroys();
    void Collect(GameObject* object, std::vector<Behaviour*>& out, bool activeOnly);
    // The behaviours under active objects, services first, walked again only after the tree
    // changed; `scratch` serves a frame run from inside another.
    const std::vector<Behaviour*>& Shown(std::vector<Behaviour*>& scratch);

    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::unordered_set<const GameObject*> live_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> destroying_;
    int buildDepth_ = 0;
    std::vector<GameObject*> deferred_;
    unsigned long long treeVersion_ = 1;
    unsigned long long shownVersion_ = 0;
    std::vector<Behaviour*> shown_;
    int framesRunning_ = 0;
};

}  // namespace engine
