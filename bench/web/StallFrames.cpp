// The busy stall's frame in the browser against a bare SDL loop drawing the very same quads, in
// one page on the canvas's WebGL renderer: each frame timed from its first call to the end of the
// GPU's work (glFinish), so neither the wait for the display nor the other's work counts. Prints
// one line of means; bench/web/run.sh reads it.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/stall/BusyStall.h"
#include "engine/core/Engine.h"

namespace {

constexpr std::size_t kWarmFrames = 60, kTimedFrames = 300;

struct Run {
    std::unique_ptr<bench::BusyStall> stall;
    std::unique_ptr<bench::RecordedFrame> frame;
    std::vector<double> game, bare;
    std::size_t frames = 0;
};

// The page's clock ticks in steps of 0.1 ms, coarse against a frame of about 1 ms: a median is
// one of a few steps, a mean over many frames is not. The slowest and fastest tenth (a
// collection, a hiccup of the machine) are left out.
double TrimmedMean(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t cut = values.size() / 10;
    double sum = 0;
    for (std::size_t i = cut; i < values.size() - cut; ++i)
        sum += values[i];
    return sum / static_cast<double>(values.size() - 2 * cut);
}

// The game's frames first, then the bare loop's, each warmed before it is timed.
void Frame(void* data) {
    Run& run = *static_cast<Run*>(data);
    const bool bare = run.frames >= kWarmFrames + kTimedFrames;
    const std::size_t inPhase = run.frames++ % (kWarmFrames + kTimedFrames);
    if (!bare) run.stall->KeepBusy();
    const double start = emscripten_get_now();
    if (bare) {
        run.frame->Draw(run.stall->sdl());
        SDL_RenderPresent(run.stall->sdl());
    } else {
        engine::Engine::Step(bench::kFrame);
    }
    glFinish();
    if (inPhase >= kWarmFrames)
        (bare ? run.bare : run.game).push_back(emscripten_get_now() - start);
    if (run.bare.size() < kTimedFrames) return;
    const double game = TrimmedMean(run.game), bareFrame = TrimmedMean(run.bare);
    std::printf("busy stall frame: game %.2f ms, bare SDL %.2f ms, %zu quads, ratio %.2f\n", game,
                bareFrame, run.frame->quadCount(), game / bareFrame);
    emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    static Run run;
    run.stall = std::make_unique<bench::BusyStall>(false);
    if (!run.stall->ready()) return 1;
    run.frame = std::make_unique<bench::RecordedFrame>(*run.stall);
    emscripten_set_main_loop_arg(Frame, &run, 0, true);
}
