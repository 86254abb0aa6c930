#include <gtest/gtest.h>

#include <cctype>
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

// Calls `check` with the file's name and each text of every data file, nested ones included.
void ForEachDataText(const std::function<void(const std::string&, const std::string&)>& check) {
    for (const auto& entry : fs::directory_iterator(fs::path(NG_SOURCE_DIR) / "assets" / "data")) {
        if (entry.path().extension() != ".json") continue;
        const auto text = engine::ReadWholeFile(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        const auto json = engine::ParseJsonLimited(*text);
        ASSERT_TRUE(json) << entry.path();
        const std::string file = entry.path().filename().string();
        std::function<void(const engine::OrderedJson&)> visit = [&](const engine::OrderedJson& v) {
            if (v.is_structured()) {
                for (const auto& item : v)
                    visit(item);
            } else if (v.is_string()) {
                check(file, v.get<std::string>());
            }
        };
        visit(*json);
    }
}

// The headless game never draws, so a picture name with no art behind it would only show as a
// blank in the play build; every text of the data files shaped like an art name must name one.
TEST(ShippedData, EveryArtNameInTheDataFilesHasItsPicture) {
    const fs::path art = fs::path(NG_SOURCE_DIR) / "assets" / "art";
    int checked = 0;
    ForEachDataText([&](const std::string& file, const std::string& text) {
        if (!LooksLikeArtName(text)) return;
        ++checked;
        EXPECT_TRUE(fs::exists(art / (text + ".svg"))) << file << " names " << text;
    });
    EXPECT_GT(checked, 0);
}

// The data files write an amount of money as the screens do, "¥5000", never "5000元" or with
// the full-width "￥"; and charcoal as 炭. Only the customers' reviews keep their own words.
TEST(ShippedData, MoneyIsWrittenWithTheYenSignAndCharcoalAsOneWord) {
    ForEachDataText([](const std::string& file, const std::string& text) {
        for (auto at = text.find("元"); at != std::string::npos; at = text.find("元", at + 1))
            EXPECT_FALSE(at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])))
                << file << ": " << text;
        EXPECT_EQ(text.find("￥"), std::string::npos) << file << ": " << text;
        if (file != "reviews.json") {
            EXPECT_EQ(text.find("碳"), std::string::npos) << file << ": " << text;
        }
    });
}

}  // namespace
