#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Vector2.h"

namespace engine {

// What the operating system does for the game. The platform layer installs the real one; until
// then (and in unit tests) a memory stand-in keeps the clipboard and opens nothing.
class DeviceBackend {
  public:
    virtual ~DeviceBackend() = default;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() = 0;
    // Hands the address to the system's browser; false when that could not be started.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    // The platform's input method: on while a text field has focus. `area` is the field on
    // screen (pixels, y-up: x, y of its bottom-left corner, width, height), so the input
    // method's candidate list opens next to it.
    virtual void StartTextInput(const float area[4]) = 0;
    virtual void StopTextInput() = 0;
};

// Installs the backend (null: back to the memory stand-in).
void SetDeviceBackend(std::unique_ptr<DeviceBackend> backend);
DeviceBackend& Device();

// The system clipboard.
class Clipboard {
  public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

// The application as a whole.
class Application {
  public:
    // Opens a web page in the browser. Only addresses with a scheme ("https://...") are passed
    // on, never through a shell; each one passed on is remembered for TakeOpenedURLs.
    static void OpenURL(const std::string& url);
    // Opens a page the game ships with it, `page` being its path under `folder` (the asset
    // folder: "pages/guide.html"). In a browser the site serves the same file beside the game's
    // page, so the relative address is opened; elsewhere the installed file, as a file://
    // address. A page outside the folder, or one that is not a file, is not opened. Remembered
    // for TakeOpenedURLs as opened.
    static void OpenShippedPage(const std::string& folder, const std::string& page);
    // Addresses opened since the last call (automation, tests).
    static std::vector<std::string> TakeOpenedURLs();
    // Ends the frame loop after the current frame.
    static void Quit();
    // Whether the game may end itself: a page in a browser cannot close its tab, so there a
    // quit would only freeze the page. The platform says so when it starts.
    static bool CanQuit();
    static void SetCanQuit(bool canQuit);
};

// How far in from each edge of the screen, in pixels, the part lies that a phone's notch, rounded
// corners and home bar leave clear.
struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool none() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

// The screen in pixels and its mode. The platform reports the size; the game asks for a mode.
class Screen {
  public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // The platform (or a test) reports the drawable size.
    static void SetSize(int width, int height);
    // The safe area's insets, none unless the platform (or a test) reports some; negative ones
    // count as none. Controls and texts stay inside them, backgrounds fill the whole screen.
    static const ScreenInsets& safeInsets();
    static void SetSafeInsets(ScreenInsets insets);
};

// Whether the platform's input method is listening (an input field has focus).
class TextInput {
  public:
    // `area`: the focused field on screen (pixels, y-up: x, y, width, height), or null.
    static void Start(const float* area = nullptr);
    static void Stop();
    static bool active();
};

}  // namespace engine
