/*
 * Translates SDL keycodes into the game's KeyCode values, letters and digits by arithmetic on
 * their ranges and the named keys by a switch. Several SDL keys may give one result, as both Enter
 * keys do, so the mapping cannot be turned back.
 */
#include "engine/platform/KeyMap.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
    // SDL's letter codes are consecutive, so the offset carries over: SDLK_c is 2 past SDLK_a and
    // gives KeyCode::A + 2. The letters in KeyCode must stay consecutive and in order for this to
    // hold.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back button
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
