#include "engine/input/Device.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {

class MemoryDevice : public DeviceBackend {
  public:
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string GetClipboardText() override { return clipboard_; }
    bool OpenURL(const std::string&) override { return true; }
    void SetFullScreen(bool) override {}
    void StartTextInput(const float*) override {}
    void StopTextInput() override {}

  private:
    std::string clipboard_;
};

struct State {
    std::unique_ptr<DeviceBackend> backend = std::make_unique<MemoryDevice>();
    std::vector<std::string> opened;
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;
    bool textInput = false;
    bool canQuit = true;
};

State& Get() {
    static State state;
    return state;
}
// The memory stand-in again, the reference screen and nothing opened; a platform installs its
// own when it starts.
const OnReset kDeviceReset{ResetStage::Engine, "device", [] { Get() = State{}; }};

// "scheme:rest" with a letter first; a file address or a leading '-' (read as an option by
// the opener) is refused, and so is any control character or blank.
bool IsOpenableAddress(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == url.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = url[i];
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "file") return false;
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

void SetDeviceBackend(std::unique_ptr<DeviceBackend> backend) {
    Get().backend = backend ? std::move(backend) : std::make_unique<MemoryDevice>();
    Get().textInput = false;
}

DeviceBackend& Device() {
    return *Get().backend;
}

void Clipboard::SetText(const std::string& text) {
    Device().SetClipboardText(text);
}

std::string Clipboard::GetText() {
    return Device().GetClipboardText();
}

void Application::OpenURL(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        Debug::LogWarning("not opening \"{}\": not a web address", url);
        return;
    }
    // Bounded, so a long run that nobody reads back does not grow.
    constexpr std::size_t kMaxRemembered = 100;
    auto& opened = Get().opened;
    if (opened.size() >= kMaxRemembered) opened.erase(opened.begin());
    opened.push_back(url);
    if (!Device().OpenURL(url)) Debug::LogWarning("could not open {}", url);
}

std::vector<std::string> Application::TakeOpenedURLs() {
    return std::exchange(Get().opened, {});
}

void Application::Quit() {
    Engine::RequestQuit();
}

bool Application::CanQuit() {
    return Get().canQuit;
}

void Application::SetCanQuit(bool canQuit) {
    Get().canQuit = canQuit;
}

int Screen::width() {
    return Get().width;
}

int Screen::height() {
    return Get().height;
}

bool Screen::fullScreen() {
    return Get().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    Get().fullScreen = fullScreen;
    Device().SetFullScreen(fullScreen);
}

void Screen::SetSize(int width, int height) {
    Get().width = std::max(1, width);
    Get().height = std::max(1, height);
}

void TextInput::Start(const float* area) {
    if (Get().textInput) return;
    Get().textInput = true;
    const float none[4] = {0, 0, 0, 0};
    Device().StartTextInput(area ? area : none);
}

void TextInput::Stop() {
    if (!Get().textInput) return;
    Get().textInput = false;
    Device().StopTextInput();
}

bool TextInput::active() {
    return Get().textInput;
}

}  // namespace engine
