// The saved record's text (what "USER_DATA" holds): any text either reads or is refused, and
// whatever was read writes out to a text that reads back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "game/Common/Player/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::UserData record;
    if (!engine::FromJsonOverwrite(text, record)) return 0;
    const std::string written = engine::ToJson(record);
    game::UserData again;
    if (!engine::FromJsonOverwrite(written, again) || engine::ToJson(again) != written)
        std::abort();
    engine::Debug::TakeCaptured();
    return 0;
}
