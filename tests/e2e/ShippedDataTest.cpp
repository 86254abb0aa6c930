#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"

namespace {

namespace fs = std::filesystem;

// "goods/coal": lower-case words joined by slashes.
bool LooksLikeArtName(const std::string& text) {
    if (text.find('/') == std::string::npos || text.front() == '/' || text.back() == '/')
        return false;
    for (char c : text)
        if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '_' && c != '/')
            return false;
    return true;
}

// The headless game never draws, so a picture name with no art behind it would only show as a
// blank in the play build; every text of the data files shaped like an art name must name one.
TEST(ShippedData, EveryArtNameInTheDataFilesHasItsPicture) {
    const fs::path assets = fs::path(NG_SOURCE_DIR) / "assets";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(assets / "data")) {
        if (entry.path().extension() != ".json") continue;
        const auto text = engine::ReadWholeFile(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        const auto json = engine::ParseJsonLimited(*text);
        ASSERT_TRUE(json) << entry.path();
        std::function<void(const engine::OrderedJson&)> visit = [&](const engine::OrderedJson& v) {
            if (v.is_structured()) {
                for (const auto& item : v)
                    visit(item);
            } else if (v.is_string() && LooksLikeArtName(v.get<std::string>())) {
                ++checked;
                EXPECT_TRUE(fs::exists(assets / "art" / (v.get<std::string>() + ".svg")))
                    << entry.path().filename() << " names " << v.get<std::string>();
            }
        };
        visit(*json);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
