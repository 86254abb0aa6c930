#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/autoplay/Style.h"

namespace engine {
class ScriptRunner;
}

namespace autoplay {

struct AutoplayOptions {
    int days = 1;
    Style style = Style::Careful;
    std::uint64_t seed = 1;
    std::string reportFile;  // CSV of the days; none when empty
};

// Plays `days` game days through the screens, from whatever scene the game shows, printing a
// line a day and a summary to `out`. 0 when every day was played; 1 when the bot found no way
// on, or the report could not be written.
int RunAutoplay(const AutoplayOptions& options, engine::ScriptRunner& automation, std::ostream& out,
                bool terminal);

}  // namespace autoplay
