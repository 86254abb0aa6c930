#pragma once

#include "engine/testing/ScriptRunner.h"

namespace engine {

// The screen commands of the automation: click, key, type, slide, text, active, tree,
// clipboard, urls, screenshot.
void RegisterDriverCommands(ScriptRunner& runner);

}  // namespace engine
