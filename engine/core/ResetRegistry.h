#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Where a process-wide state's reset runs within Engine::Reset. The world's objects always go
// first (their OnDestroy may still use any state below), then the stages in this order.
enum class ResetStage {
    Engine,  // the engine's own states; none relies on another
    Game,    // the game's states; they may rely on the engine's being fresh already
};

// Every state that outlives a frame (input, the device, caches of names, recorders) puts itself
// back to how a new process finds it when Engine::Reset runs, so a test may run twice in one
// process and in any order. Each state registers from the file that holds it, so the engine
// never names the game's. Within a stage the resets run in the order of their names, whatever
// order the files were initialised in.
class ResetRegistry {
  public:
    // `name` is unique: registering it again replaces the earlier reset.
    static void Add(ResetStage stage, const std::string& name, std::function<void()> reset);
    // Runs every reset, stage by stage (called by Engine::Reset after the world is torn down).
    static void RunAll();
    // The registered names in the order RunAll runs them.
    static std::vector<std::string> Names();
};

// Registers a reset when the file holding the state is initialised:
//   const engine::OnReset kInputReset{engine::ResetStage::Engine, "input", [] { ... }};
struct OnReset {
    OnReset(ResetStage stage, const std::string& name, std::function<void()> reset) {
        ResetRegistry::Add(stage, name, std::move(reset));
    }
};

}  // namespace engine
