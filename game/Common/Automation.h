#pragma once

#include "engine/testing/ScriptRunner.h"

namespace game {

// The game's own automation commands (clock, state, save).
void RegisterScriptCommands(engine::ScriptRunner& runner);

}  // namespace game
