#pragma once

#include <string>

namespace game {

// Every move away from the home goes through here, so the passage between scenes is played in
// one place once it exists. "GameIntroduction" falls back to the stall while that story scene
// is not in the game.
void LeaveHomeFor(const std::string& scene);

}  // namespace game
