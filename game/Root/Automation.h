#pragma once

#include "engine/testing/ScriptRunner.h"

namespace game {

// Every automation command: the driver's on the screen and the game's own.
void RegisterAutomation(engine::ScriptRunner& runner);

}  // namespace game
