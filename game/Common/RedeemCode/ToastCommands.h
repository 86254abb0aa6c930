#pragma once

#include "engine/testing/ScriptRunner.h"

namespace game {

// "toast": the text of the toast on screen, or null.
void RegisterToastCommands(engine::ScriptRunner& runner);

}  // namespace game
