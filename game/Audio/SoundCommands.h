#pragma once

#include "engine/testing/ScriptRunner.h"

namespace game {

// The automation command of the sound output: `sounds` answers the keys played since the
// last `sounds` (clip names; every registry sound's clip carries its key).
void RegisterSoundCommands(engine::ScriptRunner& runner);

}  // namespace game
