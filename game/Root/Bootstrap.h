#pragma once

namespace game {

// Creates every process-wide service that does not exist yet. Runs before each scene is built,
// so a run may start in any scene.
void EnsureServices();

}  // namespace game
