// nightgrill: the game's executable.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/PreferenceStore.h"
#include "engine/testing/ScriptRunner.h"
#include "game/Common/Automation.h"
#include "game/Common/Bootstrap.h"
#include "scenes/Scenes.h"

namespace {

std::atomic<bool> gStopSignal{false};

struct Options {
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::string now;
    std::string scene = "StartGame";
    bool headless = false;
    std::string script;
};

int RunScript(const std::string& script) {
    engine::ScriptRunner runner;
    game::RegisterScriptCommands(runner);
    int failures = 0;
    if (script == "-") {
        failures = runner.RunStream(std::cin, std::cout);
    } else {
        std::ifstream file(script);
        if (!file) {
            std::cerr << "cannot read the script " << script << "\n";
            return 2;
        }
        failures = runner.RunStream(file, std::cout);
    }
    return failures == 0 ? 0 : 1;
}

void RunHeadlessRealTime() {
    std::signal(SIGINT, [](int) { gStopSignal = true; });
    std::signal(SIGTERM, [](int) { gStopSignal = true; });
    std::cerr << "Night Grill is running headless (no window yet); press Ctrl-C to quit.\n";
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!gStopSignal && !engine::Engine::QuitRequested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        const auto now = Clock::now();
        engine::Engine::Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Night Grill: run a night-time barbecue stall."};
    Options o;
    cli.set_version_flag("--version", std::string("nightgrill ") + NG_VERSION);
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved game and the log");
    cli.add_option("--seed", o.seed, "Seed of every random source (same seed, same game)");
    cli.add_option("--now", o.now, "Fix the device clock: \"yyyy-MM-dd HH:mm:ss\"");
    cli.add_option("--scene", o.scene, "Scene to start in")->capture_default_str();
    cli.add_flag("--headless", o.headless, "Run without a window");
    cli.add_option("--script", o.script, "Run automation commands from FILE ('-': standard input)");
    CLI11_PARSE(cli, argc, argv);

    if (!o.now.empty()) {
        auto moment = engine::LocalDateTime::Parse(o.now);
        if (!moment) {
            std::cerr << "--now expects \"yyyy-MM-dd HH:mm:ss\", got \"" << o.now << "\"\n";
            return 2;
        }
        engine::DeviceClock::Fix(*moment);
    }
    if (o.seed) engine::Random::InitState(*o.seed);

    const std::string dataDir = o.dataDir.empty() ? app::DefaultDataFolder() : o.dataDir;
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::cerr << "cannot use the data folder " << dataDir << ": " << error.message() << "\n";
        return 2;
    }
    engine::Debug::SetLogFile((std::filesystem::path(dataDir) / "nightgrill.log").string());
    engine::PreferenceStore::Instance().Open(dataDir);

    scenes::RegisterAllScenes();
    engine::SceneManager::SetBootstrap(game::EnsureServices);
    if (!engine::SceneManager::HasScene(o.scene)) {
        std::cerr << "no scene named \"" << o.scene << "\"\n";
        return 2;
    }
    engine::Engine::LoadFirstScene(o.scene);

    int status = 0;
    if (!o.script.empty()) {
        status = RunScript(o.script);
    } else {
        RunHeadlessRealTime();
    }
    engine::Engine::NotifyApplicationQuit();
    engine::Engine::Reset();
    return status;
}
