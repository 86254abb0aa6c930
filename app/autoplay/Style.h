#pragma once

#include <cstdint>

namespace autoplay {

// How the bot plays: a careful player keeps the fire at medium, turns the skewers to keep both
// sides level, seasons as asked and serves when both sides are done; a careless one forgets
// the coal, serves early and shakes every jar once whatever the customer said.
enum class Style { Careful, Careless };

const char* NameOf(Style style);

// The bot's own dice, apart from the game's random streams so that its choices never shift
// what the game draws.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    float Unit();

  private:
    std::uint64_t state_;
};

}  // namespace autoplay
