// Start-up cost of the synthesised sounds and the cost of mixing.
#include <benchmark/benchmark.h>

#include "engine/audio/Mixer.h"
#include "game/Audio/ClipRecipes.h"

namespace {

namespace r = game::clip_recipes;
using engine::synth::Sketch;

// Everything the sound registry makes when the game starts.
void BM_EffectsAtStartUp(benchmark::State& state) {
    for (auto _ : state) {
        // Each recipe is called again in every iteration, so the time covers both the synthesis
        // and the conversion to a clip.
        for (Sketch (*recipe)() :
             {r::SoftPop, r::LowBuzz, r::BellChime, r::FallingPair, r::BurntHiss, r::DullThud,
              r::WobblyFall, r::Fanfare, r::PleasantPair, r::DingDong, r::TiredSigh, r::MutedBlip,
              r::OilSizzle})
            benchmark::DoNotOptimize(recipe().ToClip("bench"));
    }
}
BENCHMARK(BM_EffectsAtStartUp)->Unit(benchmark::kMillisecond);

void BM_StreetMarketMusic(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(r::StreetMarketMusic().ToClip("bench"));
}
BENCHMARK(BM_StreetMarketMusic)->Unit(benchmark::kMillisecond);

void BM_HolidayMusic(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(r::HolidayMusic().ToClip("bench"));
}
BENCHMARK(BM_HolidayMusic)->Unit(benchmark::kMillisecond);

// One second of output with N looping voices (music, sizzle, crackle, effects).
void BM_MixOneSecond(benchmark::State& state) {
    engine::Mixer mixer;
    // Made once, before the timed loop, and given to all the voices, so no synthesis enters the
    // mixing time.
    const auto clip = r::OilSizzle().ToClip("bench");
    for (int i = 0; i < state.range(0); ++i) {
        auto voice = std::make_shared<engine::Voice>();
        voice->clip = clip;
        // Looping keeps a voice sounding through any number of iterations; one that ended would
        // leave later ones less to mix.
        voice->loop = true;
        voice->state = engine::Voice::State::Playing;
        mixer.Add(voice);
    }
    // The buffer holds one sample per channel for each frame, while Render is given the number of
    // frames.
    std::vector<std::int16_t> out(engine::kOutputSampleRate * engine::kOutputChannels);
    for (auto _ : state)
        mixer.Render(out.data(), engine::kOutputSampleRate);
}
// The argument is the number of voices. An iteration yields one second of sound, so 1000 us would
// be 0.1 % of real time.
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
