/*
 * Renders short sketches into clips and measures the samples: pitch, tails that cross a loop's
 * seam, the smoothness of looped noise, and the limiting of loud peaks. Each test adds sounds to a
 * sketch, turns it into a clip and examines the left channel.
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/Synth.h"

namespace {

using namespace engine::synth;

// Samples are interleaved in stereo, so the left one of frame i sits at index 2 * i.
std::vector<double> Left(const engine::AudioClip& clip) {
    std::vector<double> out(clip.samples());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = clip.data()[2 * i];
    return out;
}

// Pitch by autocorrelation near the expected period, refined between lags.
double MeasuredHz(const std::vector<double>& s, double expectedHz, std::size_t from) {
    const double period = 48000.0 / expectedHz;
    auto correlation = [&](std::size_t lag) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + 9600; ++i)
            sum += s[i] * s[i + lag];
        return sum;
    };
    std::size_t best = 0;
    double bestValue = -1e300;
    // The search stays near the expected period, because a periodic signal matches itself just as
    // well at twice the period. For 440 Hz the period is about 109 frames and lags 87 to 136 are
    // tried.
    for (auto lag = std::size_t(period * 0.8); lag <= std::size_t(period * 1.25); ++lag)
        if (double c = correlation(lag); c > bestValue) bestValue = c, best = lag;
    const double l = correlation(best - 1), m = bestValue, r = correlation(best + 1);
    // The peak of a parabola through the best lag and its neighbours gives a fraction of a frame.
    // At 1320 Hz the period is 36.36 frames; a whole lag of 36 would read 1333 Hz, outside the 0.2
    // % tolerance.
    return 48000.0 / (double(best) + 0.5 * (l - r) / (l - 2 * m + r));
}

TEST(SynthTest, PlucksRingInTune) {
    for (const double hz : {110.0, 440.0, 880.0, 1320.0}) {
        Sketch sketch(1.0, false);
        AddPluck(sketch, 0.0, Pluck{hz, 0.5f, 1.0, 0.6f, 11});
        EXPECT_NEAR(MeasuredHz(Left(*sketch.ToClip("p")), hz, 4800) / hz, 1.0, 0.002) << hz;
    }
}

TEST(SynthTest, LoopSketchCarriesTailsAcrossTheSeam) {
    for (const bool loop : {true, false}) {
        Sketch sketch(0.1, loop);
        // The tone runs from 0.09 to 0.12 s in a sketch of 0.1 s, so its last 0.02 s must wrap to
        // the start of a loop and be cut otherwise.
        AddTone(sketch, 0.09, 0.03, Tone{});
        const auto s = Left(*sketch.ToClip("t"));
        ASSERT_EQ(s.size(), 4800u);
        double early = 0.0;
        for (std::size_t i = 0; i < 480; ++i)
            early = std::max(early, std::fabs(s[i]));
        EXPECT_EQ(early > 1000.0, loop) << "loop " << loop;
    }
}

TEST(SynthTest, NoiseAroundAWholeLoopHasNoSeam) {
    Sketch sketch(0.5, true);
    Noise noise;
    noise.amplitude = 0.8f;
    noise.lowpassHz = 300.0;
    noise.envelope = Envelope{0.0, 0.0, 0.0};
    AddNoise(sketch, 0.0, 0.5, noise);
    const auto s = Left(*sketch.ToClip("n"));
    double steepest = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i)
        steepest = std::max(steepest, std::fabs(s[i] - s[i - 1]));
    // The jump from the last sample back to the first may be no larger than the steepest step
    // within the loop.
    EXPECT_LE(std::fabs(s.front() - s.back()), steepest);
}

TEST(SynthTest, SoftLimitBendsPeaksInsteadOfWrapping) {
    Sketch sketch(0.05, false);
    Tone loud;
    loud.wave = Wave::Square;
    // Three times full scale, so the peak must come close to the 16-bit limit of 32767 without
    // passing it.
    loud.amplitude = 3.0f;
    AddTone(sketch, 0.0, 0.05, loud);
    const auto s = Left(*sketch.ToClip("loud"));
    double peak = 0.0;
    for (double v : s)
        peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 30000.0);
    EXPECT_LE(peak, 32767.0);
}

}  // namespace
