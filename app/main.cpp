// nightgrill: the game's executable.
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/autoplay/Autoplay.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/DataFolderLock.h"
#include "engine/data/PreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/render/FirstFrameForecast.h"
#include "engine/render/FontLocator.h"
#include "engine/testing/ScriptRunner.h"
#include "game/Audio/SoundRegistry.h"
#include "game/Root/Automation.h"
#include "game/Root/Bootstrap.h"
#include "game/Root/Catalogues.h"
#include "scenes/Scenes.h"

namespace {

// Set from the signal handlers and handed to the real-time loop; an atomic flag keeps the
// handler's work to a single store.
std::atomic<bool> gStopSignal{false};

// The exit status of a game that finds its data folder held by another.
constexpr int kFolderInUseStatus = 3;

// The command line parser writes straight into these fields, so the initial values are the
// defaults. An empty string means the option was not given, and zero autoplayDays means no bot.
struct Options {
    std::string dataDir;
    std::string seed;                        // as typed; checked before use
    std::optional<std::uint64_t> seedValue;  // the checked seed
    std::string now;
    std::string scene = "StartGame";
    bool headless = false;
    bool windowed = false;
    std::string font;
    std::string size = "1920x1080";
    std::string script;
    bool dev = false;
    int autoplayDays = 0;
    autoplay::Style style = autoplay::Style::Careful;
    std::string report;
};

// The Chinese font: --font, else the system's through fontconfig. Says what to do when none.
// `systemFont` is the system's Chinese font, looked up meanwhile unless a font file was given.
std::optional<engine::Font> ChooseFont(const Options& o,
                                       std::future<std::optional<engine::Font>>& systemFont) {
    // With a font file given, systemFont is left untouched; its lookup was started as deferred, so
    // it never runs.
    if (!o.font.empty()) {
        std::string why;
        auto font = engine::FontFromFile(o.font, why);
        if (!font) std::cerr << "--font: " << why << "\n";
        return font;
    }
    // This waits for a lookup still running. A future yields its value once, so get must not be
    // called on it again.
    auto font = systemFont.get();
    if (!font)
        std::cerr << "No Chinese font found: install the package fonts-noto-cjk "
                     "(sudo apt-get install fonts-noto-cjk), or pass --font PATH.\n";
    return font;
}

// "WIDTHxHEIGHT" within sensible screen sizes.
bool ParseSize(const std::string& text, engine::PlatformOptions& options) {
    int w = 0, h = 0;
    char rest = 0;
    // The extra %c catches trailing text: "1920x1080" converts two items and passes, "1920x1080p"
    // converts three and "1920" one, so both are refused.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &rest) != 2) return false;
    if (w < 320 || h < 240 || w > 8192 || h > 8192) return false;
    // The options are written after the checks, so a refused size leaves them unchanged.
    options.width = w;
    options.height = h;
    return true;
}

// A whole number from 0 to 2^64-1, all of the text: a sign or an overflow is refused rather
// than bent into some other seed.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

#ifndef __EMSCRIPTEN__
// The list of what the first frame draws that the forecast makes ahead: the last start's, or on
// the first start the one the build made for the same scene and window size.
std::string FirstFrameList(const std::string& own, const Options& o) {
    const std::string shipped = NG_SHIPPED_PICTURES;
    const auto plain = [](const std::string& name) {
        return !name.empty() && std::all_of(name.begin(), name.end(),
                                            [](unsigned char c) { return std::isalnum(c) != 0; });
    };
    std::error_code error;
    if (shipped.empty() || std::filesystem::exists(own, error) || !plain(o.scene) || !plain(o.size))
        return own;
    return shipped + "/first-frame-" + o.scene + "-" + o.size + ".json";
}
#endif

// Returns 0 when no command failed, 1 when some did, and 2 when the script could not be opened as
// a file. Automation is registered first so that its commands exist before the first line is run.
int RunScript(const std::string& script) {
    engine::ScriptRunner runner;
    game::RegisterAutomation(runner);
    int failures = 0;
    if (script == "-") {
        failures = runner.RunStream(std::cin, std::cout);
    } else {
        std::error_code error;
        // A folder can open as a stream on Linux and then read as nothing, so it is ruled out
        // before the open. The error_code form does not throw; a missing path falls through to the
        // message below.
        if (std::filesystem::is_directory(script, error)) {
            std::cerr << "the script " << script << " is a folder, not a file of commands\n";
            return 2;
        }
        std::ifstream file(script);
        if (!file) {
            std::cerr << "cannot read the script " << script << "\n";
            return 2;
        }
        failures = runner.RunStream(file, std::cout);
    }
    return failures == 0 ? 0 : 1;
}

int RunAutoplay(const Options& o) {
    engine::ScriptRunner runner;
    game::RegisterAutomation(runner);
    autoplay::AutoplayOptions play;
    play.days = o.autoplayDays;
    play.style = o.style;
    // Without --seed the bot keeps the default seed of AutoplayOptions.
    play.seed = o.seedValue.value_or(play.seed);
    play.reportFile = o.report;
    // The last argument tells whether standard output is a terminal or is redirected to a file or
    // pipe.
    return autoplay::RunAutoplay(play, runner, std::cout, ::isatty(STDOUT_FILENO) != 0);
}

// The handlers are installed for this mode alone, so a script or bot run keeps the default action
// of Ctrl-C. Setting the flag asks the loop to end, after which main can go through its normal
// shutdown.
void RunRealTime(engine::Platform& platform) {
    std::signal(SIGINT, [](int) { gStopSignal = true; });
    std::signal(SIGTERM, [](int) { gStopSignal = true; });
    platform.RunRealTime(gStopSignal);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Night Grill: run a night-time barbecue stall."};
    Options o;
    cli.set_version_flag("--version", std::string("nightgrill ") + NG_VERSION);
    cli.add_option("--data-dir", o.dataDir,
                   "Folder of the saved game and the log, one game's at a time (exit status 3 "
                   "when another game holds it)");
    cli.add_option("--seed", o.seed, "Seed of every random source (same seed, same game)");
    cli.add_option("--now", o.now, "Fix the device clock: \"yyyy-MM-dd HH:mm:ss\"");
    cli.add_option("--scene", o.scene, "Scene to start in")->capture_default_str();
    cli.add_flag(
        "--headless", o.headless,
        "Run a --script or --autoplay without a window (frames drawn only for screenshots)");
    cli.add_flag("--windowed", o.windowed, "A resizable window instead of the full-screen window");
    cli.add_option("--font", o.font,
                   "Font file for the Chinese text (default: found by fontconfig)");
    cli.add_option("--size", o.size, "Screen size WIDTHxHEIGHT of the headless run or the window")
        ->capture_default_str();
    auto* script = cli.add_option("--script", o.script,
                                  "Run automation commands from FILE ('-': standard input)");
    auto* autoplayDays =
        cli.add_option("--autoplay", o.autoplayDays,
                       "Let the player bot play DAYS days through the screens (with --headless)")
            ->check(CLI::Range(1, 100000))
            ->excludes(script);
    const std::map<std::string, autoplay::Style> styles{{"careful", autoplay::Style::Careful},
                                                        {"careless", autoplay::Style::Careless}};
    cli.add_option("--style", o.style, "How the bot plays: careful or careless")
        ->transform(CLI::CheckedTransformer(styles))
        ->needs(autoplayDays);
    cli.add_option("--report", o.report, "Write the bot's days as CSV to FILE")
        ->needs(autoplayDays);
    cli.add_flag("--dev", o.dev,
                 "Also offer the developers' scenes (UITest, ViewsTest, SettingsTest)");
    CLI11_PARSE(cli, argc, argv);
    if (o.autoplayDays > 0 && !o.headless) {
        std::cerr << "--autoplay needs --headless\n";
        return 2;
    }

    if (!o.now.empty()) {
        auto moment = engine::LocalDateTime::Parse(o.now);
        if (!moment) {
            std::cerr << "--now expects \"yyyy-MM-dd HH:mm:ss\", got \"" << o.now << "\"\n";
            return 2;
        }
        engine::DeviceClock::Fix(*moment);
    }
    if (!o.seed.empty()) {
        const std::optional<std::uint64_t> seed = ParseSeed(o.seed);
        if (!seed) {
            std::cerr << "--seed expects a whole number from 0 to 18446744073709551615, got \""
                      << o.seed << "\"\n";
            return 2;
        }
        engine::Random::InitState(*seed);
        o.seedValue = seed;
    }
    // Without a window and without commands nothing could ever happen.
    if (o.headless && o.script.empty() && o.autoplayDays == 0) {
        std::cerr << "--headless needs --script FILE (or --script - to send the commands on "
                     "standard input) or --autoplay DAYS\n";
        return 2;
    }

    const std::string dataDir = o.dataDir.empty() ? app::DefaultDataFolder() : o.dataDir;
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::cerr << "cannot use the data folder " << dataDir << ": " << error.message() << "\n";
        return 2;
    }
    // From here on the folder is this game's alone: the log's turn, the clean-up of what a
    // killed write left, the record and the first frame's pictures all come after the lock.
    const engine::DataFolderLock folderLock(dataDir);
    if (folderLock.outcome() == engine::DataFolderLock::Outcome::InUse) {
        std::cerr << "the data folder is in use by another game: " << dataDir << "\n";
        if (!o.headless) engine::Platform::ShowNotice("游戏已在运行");
        return kFolderInUseStatus;
    }
    engine::Debug::SetLogFile((std::filesystem::path(dataDir) / "nightgrill.log").string());
    if (folderLock.outcome() == engine::DataFolderLock::Outcome::Unavailable)
        engine::Debug::LogWarning(
            "the data folder cannot be locked ({}); a second game on it "
            "would go unnoticed",
            folderLock.why());
    // A window's start draws its first frame from pictures rasterised by an earlier run (or
    // shipped rasterised, for the first start after an install or a change of the art), and
    // remakes what that run's first frame drew while the window opens (the browser keeps the
    // data folder in the page's storage, where the pictures would not fit).
    std::string pictures, firstFrame;
    std::unique_ptr<engine::FirstFrameForecast> forecast;
#ifndef __EMSCRIPTEN__
    if (const std::string cache = o.headless ? "" : app::CacheFolder(dataDir); !cache.empty()) {
        pictures = cache + "/pictures";
        firstFrame = cache + "/first-frame.json";
        forecast = engine::FirstFrameForecast::Start(FirstFrameList(firstFrame, o), pictures,
                                                     NG_SHIPPED_PICTURES);
    }
#endif
    engine::PreferenceStore::Instance().Open(dataDir);

    engine::PlatformOptions screen;
    screen.headless = o.headless;
    screen.windowed = o.windowed;
    if (!ParseSize(o.size, screen)) {
        std::cerr << "--size expects WIDTHxHEIGHT (from 320x240 to 8192x8192), got \"" << o.size
                  << "\"\n";
        return 2;
    }
    // The system's font list takes as long to read as the window takes to open: both at once
    // (the browser has no threads, and a font file given is opened once the font library runs).
#ifdef __EMSCRIPTEN__
    constexpr auto kMeanwhile = std::launch::deferred;
#else
    constexpr auto kMeanwhile = std::launch::async;
#endif
    std::future<std::optional<engine::Font>> systemFont =
        std::async(o.font.empty() ? kMeanwhile : std::launch::deferred, engine::FindChineseFont);
    // Every file of the game's data is read and checked once, as a whole, before the first
    // scene (the services read that value), while the window opens.
    std::future<std::optional<std::string>> catalogues =
        std::async(kMeanwhile, []() -> std::optional<std::string> {
            std::string why;
            if (game::LoadCatalogues(why)) return std::nullopt;
            return why;
        });
    std::string platformError;
    std::unique_ptr<engine::Platform> platform = engine::Platform::Create(screen, platformError);
    const std::optional<engine::Font> font = ChooseFont(o, systemFont);
    if (!font) return 1;
    engine::Font::SetDefault(*font);
    if (!platform) {
        if (o.headless)
            std::cerr << "cannot start the offscreen screen: " << platformError << "\n";
        else
            std::cerr << "No display found (" << platformError
                      << "); to run without a window use: nightgrill --headless --script FILE\n";
        return 1;
    }
    platform->Install();
#ifndef __EMSCRIPTEN__
    if (!o.headless) {
        platform->renderer().KeepPicturesIn(pictures);
        platform->renderer().UseShippedPictures(NG_SHIPPED_PICTURES);
        platform->renderer().ForecastFirstFrame(firstFrame, std::move(forecast));
    }
#endif
    engine::AudioSettings::Open(o.headless);

    // A broken data file stops the start with one message naming the file and the entry.
    const std::optional<std::string> damaged = catalogues.get();
    if (std::string why = damaged.value_or("");
        damaged ||
        !game::CheckSoundClips(game::kSoundCatalogueFile, game::GameCatalogues().sounds, why)) {
        engine::Debug::LogError("{}", why);
        std::cerr << "The game data is damaged: " << why << "\n";
        return 1;
    }
    scenes::RegisterAllScenes(o.dev);
    engine::SceneManager::SetBootstrap(game::EnsureServices);
    if (!engine::SceneManager::HasScene(o.scene)) {
        std::cerr << "no scene named \"" << o.scene << "\"\n";
        return 2;
    }
    engine::Engine::LoadFirstScene(o.scene);

    int status = 0;
    if (!o.script.empty()) {
        status = RunScript(o.script);
    } else if (o.autoplayDays > 0) {
        status = RunAutoplay(o);
    } else {
        RunRealTime(*platform);
    }
    engine::Engine::NotifyApplicationQuit();
    engine::Engine::Reset();
    engine::AudioSettings::Close();
    platform.reset();
    return status;
}
