#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <string>
#include <thread>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyMap.h"
#include "engine/platform/SdlDevice.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Set by Install, not by Create, and cleared when that same platform is destroyed. It does not own
// the platform.
Platform* gCurrent = nullptr;

// Offscreen: nothing is drawn until a screenshot asks, so scripted runs go far faster than real
// time.
class HeadlessPlatform : public Platform {
  public:
    explicit HeadlessPlatform(const PlatformOptions& options) : Platform(options) {}

  protected:
    void RenderPhase() override {}
};

// The keys whose auto-repeat PumpEvents lets through, so that holding one keeps deleting or moving
// the caret. A held key of another kind counts as one press.
bool IsEditingKey(KeyCode key) {
    return key == KeyCode::Backspace || key == KeyCode::Delete || key == KeyCode::LeftArrow ||
           key == KeyCode::RightArrow;
}

}  // namespace

// When Open fails part way, the platform is destroyed on return, which releases whatever had been
// made by then; the caller gets null and the reason in error.
std::unique_ptr<Platform> Platform::Create(const PlatformOptions& options, std::string& error) {
    std::unique_ptr<Platform> platform(options.headless ? new HeadlessPlatform(options)
                                                        : new Platform(options));
    if (!platform->Open(error)) return nullptr;
    return platform;
}

Platform* Platform::Current() {
    return gCurrent;
}

void Platform::ShowNotice(const std::string& text) {
    // SDL reaches for the desktop's box whatever driver is asked for: under the offscreen and
    // dummy drivers nobody could see it, and nobody would ever close it.
    const std::string asked = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (asked == "offscreen" || asked == "dummy") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Night Grill", text.c_str(), nullptr);
}

bool Platform::Open(std::string& error) {
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL falls back to its offscreen driver when no display answers; a window there would be
    // invisible, so that counts as no display unless the player asked for that driver.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The names must match exactly: with the variable set to "dummy" and that driver running,
    // opening goes on; with the variable unset, the same driver is refused.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!options_.headless && (driver == "offscreen" || driver == "dummy") &&
        !(asked && driver == asked)) {
        error = "no display answers";
        return false;
    }
    // Text input is on right after start-up; it belongs to a focused input field only.
    SDL_StopTextInput();
    // A headless run still makes a window, since the SDL renderer is created on one, but it stays
    // hidden.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!options_.headless) {
        flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (!options_.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow("Night Grill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    if (!options_.headless) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Recorded before the software fallback below, which would otherwise make renderer_
        // non-null in either case.
        accelerated_ = renderer_ != nullptr;
        if (!renderer_)
            Debug::LogWarning("no accelerated renderer ({}), drawing in software", SDL_GetError());
    }
    // Reached with no renderer both in headless runs, which never try the accelerated one, and
    // after that one has failed.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    ui_ = std::make_unique<UIRenderer>(renderer_);
    UpdateScreenSize();
    return true;
}

Platform::~Platform() {
#ifdef __EMSCRIPTEN__
    // The page's callback was given this pointer, so it must not fire once the platform is gone.
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
#endif
    // Only the installed platform takes the hooks down; destroying another one must not unhook the
    // platform in use.
    if (gCurrent == this) {
        gCurrent = nullptr;
        Engine::SetInputPhase({});
        Engine::SetRenderPhase({});
        SetDeviceBackend(nullptr);
    }
    // Released in reverse order of making: the UI renderer works on renderer_, and renderer_ draws
    // to window_.
    ui_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Platform::Install() {
    gCurrent = this;
    SetDeviceBackend(std::make_unique<SdlDevice>(options_.headless ? nullptr : window_));
    if (options_.windowed) Screen::SetFullScreen(false);
    Engine::SetInputPhase([this] {
        PumpEvents();
        Input::BeginFrame();
        EventSystem::ProcessFrame();
    });
    Engine::SetRenderPhase([this] { RenderPhase(); });
#ifdef __EMSCRIPTEN__
    Application::SetCanQuit(false);
    // A hidden page gets no more frames, so going to the background is taken as it happens.
    emscripten_set_visibilitychange_callback(
        this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
            static_cast<Platform*>(self)->SetPaused(PauseCause::Background, event->hidden);
            return false;
        });
    // The page reports what covers the game and the safe area as they change (web/app.js);
    // what holds already it reports now.
    EM_ASM({
        if (Module.ngReportPage) Module.ngReportPage();
    });
#endif
}

// The renderer's output size counts in pixels, which on a high-density display exceeds the
// window's size in points. The option sizes serve only when there is no renderer to ask.
void Platform::UpdateScreenSize() {
    int w = options_.width, h = options_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);
}

void Platform::SetPaused(PauseCause cause, bool paused) {
    const bool was = this->paused();
    const auto bit = static_cast<unsigned>(cause);
    pauseCauses_ = paused ? pauseCauses_ | bit : pauseCauses_ & ~bit;
    if (this->paused() != was) Engine::NotifyApplicationPause(this->paused());
}

void Platform::PumpEvents() {
    // Mouse coordinates come in window points; the screen is measured in drawable pixels.
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, windowW));
    const float sy =
        static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, windowH));
    auto at = [&](int x, int y) {
        return Vector2{x * sx, static_cast<float>(Screen::height()) - y * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Engine::RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(PauseCause::Background, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(PauseCause::Background, false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) ui_->Invalidate();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    SetPaused(PauseCause::Background, true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetPaused(PauseCause::Background, false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::PushPointerDown(at(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::PushPointerUp(at(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                Input::PushPointerMove(at(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const KeyCode key = KeyFromSdl(e.key.keysym.sym);
                const bool down = e.type == SDL_KEYDOWN;
                if (key == KeyCode::None || (e.key.repeat && !IsEditingKey(key))) break;
                Input::PushKey(key, down, (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0);
                break;
            }
            case SDL_TEXTINPUT:
                Input::PushText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                Input::PushComposition(e.edit.text);
                break;
            default:
                break;
        }
    }
}

void Platform::RenderPhase() {
    // A still screen is not drawn again: the window keeps showing it.
    if (!drawingHeld_ && ui_->RenderFrame(true)) ui_->Present();
}

void Platform::Present() {
    ui_->RenderFrame();
    ui_->Present();
}

bool Platform::Screenshot(const std::string& path) {
    ui_->RenderFrame();
    return ui_->SaveScreenshot(path);
}

#ifdef __EMSCRIPTEN__
// The browser owns the frame loop: it calls a frame at each display refresh, and this never
// returns to its caller.
void Platform::RunRealTime(const std::atomic<bool>&) {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last = Clock::now();
    emscripten_set_main_loop(
        [] {
            const auto start = Clock::now();
            // A covered page still gets frames; a paused game takes none of them.
            const Platform* platform = Platform::Current();
            if (!platform || !platform->paused())
                Engine::Step(std::chrono::duration<double>(start - last).count());
            last = start;
            if (Engine::QuitRequested()) emscripten_cancel_main_loop();
        },
        0, true);
}
#else
void Platform::RunRealTime(const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    while (!stop && !Engine::QuitRequested()) {
        const auto start = Clock::now();
        Engine::Step(std::chrono::duration<double>(start - last).count());
        last = start;
        const auto spent = Clock::now() - start;
        if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
    }
}
#endif

}  // namespace engine
