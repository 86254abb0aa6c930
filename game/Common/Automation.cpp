#include "game/Common/Automation.h"

namespace game {

void RegisterScriptCommands(engine::ScriptRunner&) {}

}  // namespace game
