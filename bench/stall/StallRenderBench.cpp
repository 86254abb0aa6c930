// Frame time of the stall evening at a busy moment, drawn by the software renderer at
// 1920x1080: three customers, twelve skewers on a high fire, the arm shaking, a review
// scrolling. Against it, in the same run, a bare SDL loop that draws the very same textures at
// the same places (recorded from one stall frame), so the figures show what the engine's walk,
// layout and caches cost on top of SDL's own drawing.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/Paired.h"
#include "bench/stall/BusyStall.h"
#include "engine/core/Engine.h"

namespace {

using namespace bench;

// A whole frame, the game's update and the drawing of every layer, against the bare loop's
// drawing of the same textures at the same places, in turn.
void BM_BusyStallAgainstBareLoop(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    const RecordedFrame frame(stall);
    Paired pairs(state);
    for (auto _ : state) {
        stall.KeepBusy();
        pairs.Time(
            [&] {
                engine::Engine::Step(kFrame);
                stall.renderer().RenderFrame();
                SDL_RenderFlush(stall.sdl());
            },
            [&] {
                frame.Draw(stall.sdl());
                SDL_RenderFlush(stall.sdl());
            });
    }
    state.counters["quads"] = static_cast<double>(frame.quadCount());
}
BENCHMARK(BM_BusyStallAgainstBareLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

// The drawing alone, of the same frame each time.
void BM_BusyStallDrawing(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    for (auto _ : state) {
        stall.renderer().RenderFrame();
        SDL_RenderFlush(stall.sdl());
    }
}
BENCHMARK(BM_BusyStallDrawing)->Unit(benchmark::kMillisecond);

// Heap allocations of one busy frame in its steady state: the logic (Engine::Step) and the
// drawing apart, each the mean over the timed frames, and the share of frames whose logic
// allocates at all (those where a shake makes its falling seasoning).
void BM_BusyStallAllocations(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    for (int i = 0; i < 120; ++i) {  // every cache warm, every vector at its size
        stall.KeepBusy();
        engine::Engine::Step(kFrame);
        stall.renderer().RenderFrame();
    }
    std::size_t logic = 0, drawing = 0, allocating = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stall.KeepBusy();
        state.ResumeTiming();
        const std::size_t before = HeapAllocations();
        engine::Engine::Step(kFrame);
        const std::size_t stepped = HeapAllocations();
        stall.renderer().RenderFrame();
        drawing += HeapAllocations() - stepped;
        logic += stepped - before;
        allocating += stepped != before;
    }
    state.counters["logic_allocs"] =
        benchmark::Counter(double(logic), benchmark::Counter::kAvgIterations);
    state.counters["draw_allocs"] =
        benchmark::Counter(double(drawing), benchmark::Counter::kAvgIterations);
    state.counters["allocating_frames"] =
        benchmark::Counter(double(allocating), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyStallAllocations)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
