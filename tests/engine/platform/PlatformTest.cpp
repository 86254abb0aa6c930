/*
 * Runs a headless platform and checks that SDL events come out as input, pause callbacks and a
 * quit request, and that a web address reaches an external program unchanged. Events pushed to SDL
 * wait in its queue until Frames(1) runs, so results are read after it. SetPaused needs no frame:
 * its effect is checked straight after the call.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/data/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Keeps each pause callback in order, so a repeated notice shows up as an extra entry and not just
// as the same state.
struct PauseWatcher : Behaviour {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

class PlatformTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        std::string error;
        PlatformOptions options;
        options.headless = true;
        options.width = 2400;
        platform = Platform::Create(options, error);
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to use
        // a null platform.
        ASSERT_TRUE(platform) << error;
        platform->Install();
    }
    void TearDown() override {
        // Released before the base fixture is torn down, the reverse of the order in SetUp.
        platform.reset();
        UiTest::TearDown();
    }
    // SDL copies the event into its queue, so a local one will do; the braces zero the fields that
    // are not set.
    static void Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    std::unique_ptr<Platform> platform;
};

TEST_F(PlatformTest, SystemEventsBecomeInputLifecycleAndQuit) {
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_FALSE(SDL_IsTextInputActive());  // only a focused field turns it on

    auto* watcher = GameObject::Create("watcher")->AddComponent<PauseWatcher>();
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_WILLENTERBACKGROUND);  // told once
    Push(SDL_APP_DIDENTERFOREGROUND);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event's text is a fixed array of 32 bytes; these two characters take 6 and the
    // terminator one.
    std::strcpy(text.text.text, "烤串");
    SDL_PushEvent(&text);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 80;
    SDL_PushEvent(&click);
    Frames(1);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(Input::inputString(), "烤串");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y down from the top, the engine up from the bottom: 80 becomes 1080 - 80 = 1000.
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 1080 - 80}));  // y-up

    TextInput::Start();
    EXPECT_TRUE(SDL_IsTextInputActive());
    TextInput::Stop();
    Clipboard::SetText("夜市烤串");
    EXPECT_EQ(Clipboard::GetText(), "夜市烤串");

    Push(SDL_QUIT);
    Frames(1);
    EXPECT_TRUE(Engine::QuitRequested());
}

// A page covering the game (a phone's browser held upright) pauses it as the background does; the
// game is told once on the way in and once when the last cause lets go.
TEST_F(PlatformTest, EachCauseOfAPauseHoldsItUntilTheLastLetsGo) {
    auto* watcher = GameObject::Create("watcher")->AddComponent<PauseWatcher>();
    platform->SetPaused(PauseCause::PageCovered, true);
    // Adds a second cause and then drops it. The covered page still holds the pause, so the
    // watcher must hear nothing of either event.
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERFOREGROUND);
    Frames(1);
    EXPECT_TRUE(platform->paused());
    platform->SetPaused(PauseCause::PageCovered, false);
    EXPECT_FALSE(platform->paused());
    // Letting go of a cause no longer held must not send a second resume.
    platform->SetPaused(PauseCause::PageCovered, false);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false}));
}

// The browser is started directly with the address as its one argument: a stub opener first on
// PATH records what it got, shell characters included.
TEST_F(PlatformTest, WebAddressesGoToTheOpenerUntouched) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("ng-open-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path record = folder / "opened.txt";
    {
        std::ofstream stub(folder / "xdg-open");
        // The stub writes to a .tmp file and renames it, because the wait below looks only for the
        // record's existence and could otherwise read it half written.
        stub << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string() << ".tmp'\n"
             << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
    }
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    // An unquoted &, $(id) or ; would be acted on by a shell, so an exact match shows that none
    // took the address apart.
    const std::string url = "https://example.com/guide?a=1&b=$(id);c";
    Application::OpenURL(url);
    // The opener runs as a separate process, so its record is polled for, up to 1000 times 10 ms,
    // or about ten seconds.
    for (int i = 0; i < 1000 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(ReadWholeFile(record.string()), url);
    EXPECT_EQ(Application::TakeOpenedURLs(), std::vector<std::string>{url});
    fs::remove_all(folder);
}

}  // namespace
