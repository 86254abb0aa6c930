#pragma once

#include "engine/input/Device.h"

struct SDL_Window;

namespace engine {

// The device services through SDL: clipboard, browser (SDL_OpenURL, which starts the opener
// directly, never through a shell), screen mode and the input method.
class SdlDevice : public DeviceBackend {
  public:
    explicit SdlDevice(SDL_Window* window) : window_(window) {}
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() override;
    bool OpenURL(const std::string& url) override;
    void SetFullScreen(bool fullScreen) override;
    void StartTextInput(const float area[4]) override;
    void StopTextInput() override;

  private:
    SDL_Window* window_;
};

}  // namespace engine
