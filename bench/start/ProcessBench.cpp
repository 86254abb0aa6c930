// Whole processes: the game against a bare SDL program, each pair started in turn, in a window
// of SDL's offscreen driver. Start-up to the first interactive frame (the menu, and the stall
// opened from the evening record): the game answers its first `frames 1`, which it draws and
// presents; the bare program opens the window and the font, draws one line and presents once.
// Peak memory of a busy evening: the stall made busy by a script for ten seconds of play,
// against the bare program holding every texture of one busy stall frame. And the processor
// time of the game idling in a window on its untouched menu. And a whole evening headless.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Paired.h"
#include "bench/stall/BusyStall.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "engine/render/FontLocator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A started process with a pipe to its standard input and one from its standard output.
class Child {
  public:
    explicit Child(const std::vector<std::string>& args) : started_(Clock::now()) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~Child() { Finish(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void Send(const std::string& text) {
        if (::write(input_, text.data(), text.size()) < 0) CloseInput();
    }
    void CloseInput() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }
    // Seconds from the start to the end of its `count`th line; 0 when it wrote fewer.
    double SecondsToLine(int count = 1) {
        for (char c; ::read(output_, &c, 1) == 1;)
            if (c == '\n' && --count == 0)
                return std::chrono::duration<double>(Clock::now() - started_).count();
        return 0;
    }
    // The most memory it has held so far, in MiB (read while it runs: the figure the kernel
    // gives a parent after the end also counts what the parent held when it started it).
    double PeakMiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
        return 0;
    }
    // Lets it end: its input closed, everything it writes read.
    void Finish() {
        if (pid_ <= 0) return;
        CloseInput();
        char buffer[4096];
        while (::read(output_, buffer, sizeof buffer) > 0) {
        }
        ::close(output_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    // Processor seconds it has used so far.
    double ProcessorSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string skip;
        for (int i = 3; i < 14; ++i)
            fields >> skip;
        double user = 0, system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

  private:
    Clock::time_point started_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

// The font both programs draw with, the folders of the game's runs, and the recipe of a busy
// stall frame's textures.
class Setup {
  public:
    Setup()
        : folder_(fs::temp_directory_path() / ("ng-bench-process-" + std::to_string(::getpid()))) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);  // dummy: the software renderer alone
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(folder_);
        if (auto font = engine::FindChineseFont()) font_ = *font;
        const auto record = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
        evening_ = engine::OrderedJson{{"USER_DATA", record.value_or("{}")}}.dump();
        bench::Stall().ready();
        bench::RecordedFrame(bench::Stall()).WriteRecipe(recipe().c_str());
    }
    ~Setup() { fs::remove_all(folder_); }

    std::vector<std::string> Bare(bool withTextures) const {
        std::vector<std::string> args{NG_BARE_BINARY, font_.path, std::to_string(font_.faceIndex)};
        if (withTextures) args.push_back(recipe());
        return args;
    }
    struct Launch {
        bool stall = false;           // the stall of the evening record, else a new player's menu
        const char* scene = nullptr;  // else this scene of the evening record
        bool scripted = false;        // commands from its standard input, else real time
        bool headless = false;        // else a window
        // The pictures an earlier run rasterised are still in the data folder, as they are
        // on every start but the first after an install or a change of the art.
        bool keptPictures = false;
        const char* now = "2026-05-22 20:00:00";
    };
    std::vector<std::string> Game(const Launch& launch) const {
        const fs::path data = folder_ / "data";
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(data, error))
            if (!(launch.keptPictures && entry.path().filename() == "cache"))
                fs::remove_all(entry.path());
        fs::create_directories(data);
        std::vector<std::string> args{GameBinary(), launch.headless ? "--headless" : "--windowed",
                                      "--size",     "1920x1080",
                                      "--data-dir", data.string()};
        if (launch.stall || launch.scene) {
            std::ofstream(data / "prefs.json") << evening_;
            args.insert(args.end(), {"--scene", launch.scene ? launch.scene : "WorkPlace", "--seed",
                                     "10", "--now", launch.now});
        }
        if (launch.scripted) args.insert(args.end(), {"--script", "-"});
        return args;
    }

    // The same moves as the stall frame benchmark's, then ten seconds of the busy evening.
    static constexpr const char* kBusyScript =
        "frames 30\nclick OrderItemUI\nclick RightBottomMeat\n"
        "click AddCoalButton\nclick AddCoalButton\nclick AddCoalButton\nclick AddCoalButton\n"
        "click AddCoalButton\nclick AddCoalButton\nclick AddCoalButton\nclick AddCoalButton\n"
        "click AddCoalButton\nclick AddCoalButton\nclick AddCoalButton\nclick AddCoalButton\n"
        "click AddCoalButton\nclick AddCoalButton\n"
        "click CuminJar\nclick ChiliJar\nclick SesameJar\nclick OnionJar\nframes 600\n";
    static constexpr int kBusyCommands = 22;

  private:
    std::string recipe() const { return (folder_ / "frame.recipe").string(); }
    // NG_BENCH_GAME names another build of the game (the one before a change, say), so both
    // meet the same floors in runs taken in turn.
    static std::string GameBinary() {
        const char* other = std::getenv("NG_BENCH_GAME");
        return other && *other ? other : NG_GAME_BINARY;
    }

    fs::path folder_;
    engine::Font font_;
    std::string evening_;
};

Setup& Processes() {
    static Setup setup;
    return setup;
}

double FirstFrame(const std::vector<std::string>& args, const char* firstCommand) {
    Child child(args);
    if (firstCommand) child.Send(firstCommand);
    const double seconds = child.SecondsToLine();
    child.Finish();
    return seconds;
}

// Arguments: 0 the menu of a new player, 1 the stall from the evening record; 0 the first
// start (no picture rasterised before), 1 a later one.
void BM_FirstInteractiveFrame(benchmark::State& state) {
    Setup& setup = Processes();
    const Setup::Launch launch{
        .stall = state.range(0) == 1, .scripted = true, .keptPictures = state.range(1) == 1};
    if (launch.keptPictures) FirstFrame(setup.Game(launch), "frames 1\n");
    Paired pairs(state);
    for (auto _ : state) {
        const double game = FirstFrame(setup.Game(launch), "frames 1\n");
        const double bare = FirstFrame(setup.Bare(false), nullptr);
        if (game == 0 || bare == 0) return state.SkipWithError("a program did not answer");
        pairs.Add(game, bare);
    }
}
BENCHMARK(BM_FirstInteractiveFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"stall", "later"})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BusyEveningPeakMemory(benchmark::State& state) {
    Setup& setup = Processes();
    std::vector<double> game, bare;
    for (auto _ : state) {
        Child child(setup.Game({.stall = true, .scripted = true}));
        child.Send(Setup::kBusyScript);
        if (child.SecondsToLine(Setup::kBusyCommands) == 0)
            return state.SkipWithError("the game did not finish the script");
        game.push_back(child.PeakMiB());
        Child floor(setup.Bare(true));
        if (floor.SecondsToLine() == 0) return state.SkipWithError("the bare program failed");
        bare.push_back(floor.PeakMiB());
    }
    state.counters["game_MiB"] = Paired::Median(game);
    state.counters["bare_MiB"] = Paired::Median(bare);
    state.counters["ratio"] = Paired::Median(game) / Paired::Median(bare);
}
BENCHMARK(BM_BusyEveningPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// The share of one core the game takes over five seconds on an untouched screen, after three
// seconds to start: 0 a new player's menu, 1 the home, 2 the market, 3 the stall at 18:00 with
// the evening's first customers waiting and no one serving them.
void BM_IdleProcessorShare(benchmark::State& state) {
    Setup& setup = Processes();
    static constexpr const char* kScenes[] = {nullptr, "Home", "Market", "WorkPlace"};
    const Setup::Launch launch{.scene = kScenes[state.range(0)], .now = "2026-05-22 18:00:00"};
    std::vector<double> shares;
    for (auto _ : state) {
        Child child(setup.Game(launch));
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double before = child.ProcessorSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const double used = child.ProcessorSeconds() - before;
        shares.push_back(used / std::chrono::duration<double>(Clock::now() - start).count());
        ::kill(child.pid(), SIGTERM);
    }
    state.counters["core_share"] = Paired::Median(shares);
}
BENCHMARK(BM_IdleProcessorShare)
    ->DenseRange(0, 3)
    ->ArgName("screen")
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

// A whole evening at the stall, 18:00 to 02:00 of game time (4,800 s of play in 1/60 s frames),
// headless, the script only letting it run: how many times faster than real time it plays.
void BM_HeadlessEvening(benchmark::State& state) {
    Setup& setup = Processes();
    constexpr double kEveningSeconds = 8 * 3600 / 6.0;  // the stall's clock runs six times fast
    std::vector<double> multiples;
    for (auto _ : state) {
        Child child(setup.Game(
            {.stall = true, .scripted = true, .headless = true, .now = "2026-05-22 18:00:00"}));
        child.Send(fmt::format("frames {}\nclock\n", kEveningSeconds * 60));
        const double seconds = child.SecondsToLine();
        if (seconds == 0) return state.SkipWithError("the game did not finish the evening");
        state.SetIterationTime(seconds);
        multiples.push_back(kEveningSeconds / seconds);
    }
    state.counters["times_real_time"] = Paired::Median(multiples);
}
BENCHMARK(BM_HeadlessEvening)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
