#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace engine {

// A separately seeded generator (the level generator, tests). Integer draws take an
// exclusive upper bound; NextDouble is uniform in [0, 1).
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
    // Seeded from the process-wide stream, so a --seed run is reproducible.
    static RandomSource Derived();

    int Next();                           // [0, INT32_MAX)
    int Next(int maxExclusive);           // [0, max); 0 when max <= 0
    int Next(int min, int maxExclusive);  // [min, max); min when max <= min
    double NextDouble();                  // [0, 1)

  private:
    std::mt19937_64 engine_;
};

// The process-wide random stream.
class Random {
  public:
    // Reseeds the stream and forgets the derived streams.
    static void InitState(std::uint64_t seed);
    static int Range(int min, int maxExclusive);  // min when max <= min
    static float Range(float min, float max);     // inclusive of both ends
    static float value();                         // [0, 1)
    static RandomSource& Stream();

    // A stream of its own per purpose, for draws that must not shift the process-wide stream
    // (looks, one generator's rolls). Derived from the process-wide stream the first time it
    // is asked for after a seeding or a reset of the world, so a seeded run replays it.
    static RandomSource& Derived(std::string_view purpose);
    // Forgets the derived streams; Engine::Reset does.
    static void ForgetDerivedStreams();
};

}  // namespace engine
