#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/input/Input.h"

namespace engine {

// The game's key for an SDL key, or None.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
