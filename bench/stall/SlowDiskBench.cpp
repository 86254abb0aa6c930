// The frames of a busy evening at the stall while every fsync takes 20 ms longer, as on a slow
// disk or a phone's flash: coal added, an order laid on the grill, seasoned, turned and served,
// each of them saved. The figure is the longest frame of the game's logic (Engine::Step, where
// a save is made), drawing apart: no frame should wait for the disk.
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Paired.h"
#include "bench/stall/BusyStall.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PreferenceStore.h"
#include "engine/testing/Driver.h"

namespace {

using namespace bench;

constexpr auto kSyncDelay = std::chrono::milliseconds(20);

// One customer served as a player serves: what to click, then how many frames to let pass.
struct Step {
    const char* click;
    int framesAfter;
};
constexpr Step kServe[] = {
    {"AddCoalButton", 0}, {"AddCoalButton", 0},   {"OrderItemUI", 0}, {"RightBottomMeat", 0},
    {"CuminJar", 120},    {"GrillFoodView", 120}, {"CookedMeat", 60},
};

void BM_EveningFramesOnASlowDisk(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    int syncs = 0;  // on the writer's thread, read once it is done
    engine::SetBeforeSync([&syncs] {
        ++syncs;
        std::this_thread::sleep_for(kSyncDelay);
    });
    std::vector<double> frames;
    // Frames come at the screen's pace, as in the game's own loop, so the writer meets each
    // save as a player makes them.
    auto next = std::chrono::steady_clock::now();
    const auto frame = [&](auto&& work) {
        frames.push_back(Paired::Seconds(work));
        next += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(next);
    };
    for (auto _ : state) {
        for (const Step& step : kServe) {
            frame([&] { engine::Driver::Click(step.click); });
            for (int i = 0; i < step.framesAfter; ++i)
                frame([] { engine::Driver::Frames(1); });
        }
    }
    engine::PreferenceStore::Instance().WaitForWrites();
    engine::SetBeforeSync(nullptr);
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["longest_ms"] = frames.back() * 1e3;
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1e3;
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["over_20ms"] =
        static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), 0.020));
    state.counters["writes"] = syncs / 2.0;  // the file's fsync and the folder's
}
BENCHMARK(BM_EveningFramesOnASlowDisk)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
