#include "engine/platform/SdlDevice.h"

#include <SDL2/SDL.h>

#include "engine/core/Debug.h"

namespace engine {

void SdlDevice::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Debug::LogWarning("clipboard not set: {}", SDL_GetError());
}

std::string SdlDevice::GetClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

bool SdlDevice::OpenURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlDevice::SetFullScreen(bool fullScreen) {
    if (window_) SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlDevice::StartTextInput() {
    SDL_StartTextInput();
}

void SdlDevice::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace engine
