#include "engine/core/Random.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {
std::uint64_t EntropySeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

std::map<std::string, RandomSource, std::less<>>& DerivedStreams() {
    static std::map<std::string, RandomSource, std::less<>> streams;
    return streams;
}

// The process-wide stream goes on (a test seeds it); the derived ones are drawn afresh from it.
const OnReset kRandomReset{ResetStage::Engine, "random streams",
                           [] { Random::ForgetDerivedStreams(); }};
}  // namespace

RandomSource RandomSource::Derived() {
    const std::uint64_t high = std::uint64_t(Random::Stream().Next());
    const std::uint64_t low = std::uint64_t(Random::Stream().Next());
    return RandomSource((high << 31) ^ low);
}

int RandomSource::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

int RandomSource::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int RandomSource::Next(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Our own mapping, not std::uniform_int_distribution, whose draws differ between standard
    // libraries: a seed gives the same game natively and in the browser. Draws below 2^64 mod
    // span are thrown back, so that every value stays equally likely.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t biased = (std::uint64_t{0} - span) % span;
    std::uint64_t draw = engine_();
    while (draw < biased)
        draw = engine_();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

double RandomSource::NextDouble() {
    // 53 random bits give every double in [0, 1) on a uniform grid, never 1.
    return double(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

RandomSource& Random::Stream() {
    static RandomSource stream(EntropySeed());
    return stream;
}

void Random::InitState(std::uint64_t seed) {
    Stream() = RandomSource(seed);
    ForgetDerivedStreams();
}

RandomSource& Random::Derived(std::string_view purpose) {
    auto& streams = DerivedStreams();
    auto found = streams.find(purpose);
    if (found == streams.end())
        found = streams.emplace(std::string(purpose), RandomSource::Derived()).first;
    return found->second;
}

void Random::ForgetDerivedStreams() {
    DerivedStreams().clear();
}

int Random::Range(int min, int maxExclusive) {
    return Stream().Next(min, maxExclusive);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::min(max, min + (max - min) * static_cast<float>(Stream().NextDouble()));
}

float Random::value() {
    // Rounding a double close to 1 to float could give 1.0f; keep the bound exclusive.
    const float v = static_cast<float>(Stream().NextDouble());
    return v < 1.0f ? v : 0.99999994f;
}

}  // namespace engine
