#include "engine/platform/SdlDevice.h"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Debug.h"

namespace engine {

namespace {

// In the browser, what only the page can do is asked of its script (web/glue.js): a phone opens
// its keyboard for a focused page field only, and full screen hides the browser's own bars.
void AskPage([[maybe_unused]] const char* hook, [[maybe_unused]] bool on) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            const hook = Module[UTF8ToString($0)];
            if (hook) hook($1);
        },
        hook, on);
#endif
}

}  // namespace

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
#ifdef __EMSCRIPTEN__
    // The canvas fills the page whatever the mode; SDL's own full screen would resize it to the
    // screen and letterbox it.
    AskPage("ngSetFullScreen", fullScreen);
#else
    if (window_) SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#endif
}

void SdlDevice::StartTextInput(const float area[4]) {
    if (area[2] > 0 && area[3] > 0) {
        // SDL wants window coordinates, y down.
        int drawableH = 0, windowH = 1;
        SDL_Renderer* renderer = window_ ? SDL_GetRenderer(window_) : nullptr;
        if (renderer) SDL_GetRendererOutputSize(renderer, nullptr, &drawableH);
        if (window_) SDL_GetWindowSize(window_, nullptr, &windowH);
        const float toWindow = drawableH > 0 ? static_cast<float>(windowH) / drawableH : 1.0f;
        SDL_Rect rect{static_cast<int>(area[0] * toWindow),
                      static_cast<int>((drawableH - area[1] - area[3]) * toWindow),
                      static_cast<int>(area[2] * toWindow), static_cast<int>(area[3] * toWindow)};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
    AskPage("ngShowKeyboard", true);
}

void SdlDevice::StopTextInput() {
    SDL_StopTextInput();
    AskPage("ngShowKeyboard", false);
}

}  // namespace engine
