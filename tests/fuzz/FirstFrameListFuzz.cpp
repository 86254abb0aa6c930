// The first frame's list as found in the cache folder: any text either reads or is refused,
// and a list read writes out to a text that reads back to the same list.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/render/FirstFrameForecast.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::FirstFrameList> list = engine::FirstFrameList::FromText(text);
    if (!list) return 0;
    const std::string written = list->ToText();
    const std::optional<engine::FirstFrameList> again = engine::FirstFrameList::FromText(written);
    if (!again || *again != *list || again->ToText() != written) std::abort();
    engine::Debug::TakeCaptured();
    return 0;
}
