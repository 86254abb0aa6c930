#pragma once

#include <cstdint>
#include <random>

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
    static void InitState(std::uint64_t seed);
    static int Range(int min, int maxExclusive);  // min when max <= min
    static float Range(float min, float max);     // inclusive of both ends
    static float value();                         // [0, 1)
    static RandomSource& Stream();
};

}  // namespace engine
