#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// The root objects of one loaded scene.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t i) const { return roots_[i].get(); }

  private:
    friend class GameObject;
    friend class World;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Scenes are built by code: a builder registered under the scene's name creates its objects.
class SceneManager {
  public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Honoured at the end of the frame; the last request of a frame wins.
    static void LoadScene(const std::string& name);
    // Whether a load was asked for this frame: what is shown now goes at its end.
    static bool LoadPending();
    static std::string ActiveSceneName();
    // Runs before every scene's builder, so services exist whichever scene is first.
    static void SetBootstrap(std::function<void()> bootstrap);
};

// While one of these is alive, new behaviours wait for their Awake until the outermost scope
// closes, so a builder can set references and tuning values before Awake reads them.
class BuildScope {
  public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
