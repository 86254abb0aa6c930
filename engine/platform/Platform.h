#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/render/UIRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct PlatformOptions {
    // No window: the same frames are drawn offscreen by the software renderer, and only when a
    // screenshot asks for one.
    bool headless = false;
    // A resizable desktop window instead of the full-screen window.
    bool windowed = false;
    // Size of the headless screen, and of the window when windowed.
    int width = 1920;
    int height = 1080;
};

// What pauses the game: going to the background, or a page that covers the game (a phone's
// browser held upright asks to be turned). Each pauses it alike; it runs again once none holds.
enum class PauseCause : unsigned { Background = 1, PageCovered = 2 };

// The operating system under the game: the window (or its offscreen stand-in), the renderer,
// the events that become input, the clipboard, the browser, the screen mode and the app's
// lifecycle (going to the background pauses the game, which saves).
class Platform {
  public:
    // Null with `error` set when there is no display (or SDL cannot start).
    static std::unique_ptr<Platform> Create(const PlatformOptions& options, std::string& error);
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The live platform, or null.
    static Platform* Current();
    // Tells the player `text` in a small box of the system's, with no window of the game's,
    // and returns once the player closes it; nothing where no screen answers.
    static void ShowNotice(const std::string& text);

    // Hooks the frame loop (input and render phases) and the device services to this platform.
    void Install();
    // Takes the operating system's events: input, quit, resize, background and foreground.
    void PumpEvents();
    // Draws a fresh frame and writes it as a PNG; false (logged) on failure.
    bool Screenshot(const std::string& path);
    // Runs frames in real time until the game quits or `stop` is set.
    void RunRealTime(const std::atomic<bool>& stop);
    // Frames stepped while held draw nothing: a script in the browser steps thousands of them
    // between two of the page's own frames, then shows the last with Present.
    void HoldDrawing(bool held) { drawingHeld_ = held; }
    // Draws the current state and shows it.
    void Present();
    // Pauses the game (it saves, and real-time frames stop moving it) or lets `cause` go.
    void SetPaused(PauseCause cause, bool paused);
    bool paused() const { return pauseCauses_ != 0; }

    bool headless() const { return options_.headless; }
    UIRenderer& renderer() { return *ui_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The renderer is an accelerated one (not the software fallback).
    bool accelerated() const { return accelerated_; }

  protected:
    explicit Platform(const PlatformOptions& options) : options_(options) {}
    // The frame loop's render phase: the window draws and presents; headless draws nothing.
    virtual void RenderPhase();

  private:
    bool Open(std::string& error);
    void UpdateScreenSize();

    PlatformOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<UIRenderer> ui_;
    bool accelerated_ = false;
    unsigned pauseCauses_ = 0;
    bool drawingHeld_ = false;
};

}  // namespace engine
