#include "engine/input/Device.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {

// OpenURL reports success, so Application::OpenURL logs no failure when no browser is attached.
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
    ScreenInsets safeInsets;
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
    // Refuses text without a colon, with an empty scheme (":x") or with nothing after it
    // ("https:").
    if (colon == std::string::npos || colon == 0 || colon + 1 == url.size()) return false;
    // The cast matters: isalpha is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = url[i];
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    // Lowercased first, so "FILE:" is refused just like "file:".
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "file") return false;
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// A page of the game's own: a relative path that stays inside its folder ("pages/guide.html",
// never "../x" or "/etc/x"), with no scheme, blank or control character in it.
bool IsShippedPagePath(const std::string& page) {
    if (page.empty() || std::any_of(page.begin(), page.end(), [](unsigned char c) {
            return c <= ' ' || c == 0x7f || c == ':' || c == '\\';
        }))
        return false;
    const std::filesystem::path path(page);
    if (path.is_absolute() || path.has_root_path()) return false;
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

#ifndef __EMSCRIPTEN__
// A file's path as a file:// address, each byte but the unreserved ones and '/' escaped.
std::string FileAddress(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char c : file.generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            url += static_cast<char>(c);
        else
            url += fmt::format("%{:02X}", c);
    }
    return url;
}
#endif

// Hands an address already judged safe to the browser, remembering it.
void Open(const std::string& url) {
    // Bounded, so a long run that nobody reads back does not grow.
    constexpr std::size_t kMaxRemembered = 100;
    auto& opened = Get().opened;
    if (opened.size() >= kMaxRemembered) opened.erase(opened.begin());
    opened.push_back(url);
    if (!Device().OpenURL(url)) Debug::LogWarning("could not open {}", url);
}

}  // namespace

void SetDeviceBackend(std::unique_ptr<DeviceBackend> backend) {
    // Null is replaced by a memory backend, so Device() always has an object to return.
    Get().backend = backend ? std::move(backend) : std::make_unique<MemoryDevice>();
    // The new backend has not been told to start, so clearing the flag lets the next Start reach
    // it.
    Get().textInput = false;
}

// The reference is valid only until the next SetDeviceBackend, which destroys the old backend.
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
    Open(url);
}

void Application::OpenShippedPage([[maybe_unused]] const std::string& folder,
                                  const std::string& page) {
    if (!IsShippedPagePath(page)) {
        Debug::LogWarning("not opening \"{}\": not a page of the game", page);
        return;
    }
#ifdef __EMSCRIPTEN__
    Open(page);
#else
    std::error_code error;
    const std::filesystem::path file =
        std::filesystem::absolute(std::filesystem::path(folder) / page, error).lexically_normal();
    if (error || !std::filesystem::is_regular_file(file, error)) {
        Debug::LogWarning("not opening \"{}\": no such page in {}", page, folder);
        return;
    }
    Open(FileAddress(file));
#endif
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
    // A reported size of 0 by 0 becomes 1 by 1, so dividing by either side stays defined.
    Get().width = std::max(1, width);
    Get().height = std::max(1, height);
}

const ScreenInsets& Screen::safeInsets() {
    return Get().safeInsets;
}

void Screen::SetSafeInsets(ScreenInsets insets) {
    Get().safeInsets = {std::max(0.0f, insets.left), std::max(0.0f, insets.top),
                        std::max(0.0f, insets.right), std::max(0.0f, insets.bottom)};
}

void TextInput::Start(const float* area) {
    // While input is active a further Start is ignored, its area included; moving to another field
    // takes a Stop first.
    if (Get().textInput) return;
    Get().textInput = true;
    const float none[4] = {0, 0, 0, 0};
    // Backends receive four readable floats even when the caller gave no area.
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
