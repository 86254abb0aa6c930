/*
 * Checks that a first-frame list survives being written as text and read back, that malformed text
 * yields no list, and that a forecast refuses a list whose font is not a regular file. ToText and
 * FromText undo each other except for the font's family name, which is not carried over. The
 * forecast test goes through the disk, since Start takes the path of the list and returns null
 * when it refuses.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/FirstFrameForecast.h"

using namespace engine;

namespace {

TEST(FirstFrameList, ReadsBackWhatItWroteAndRefusesAnythingElse) {
    const Font a{"/fonts/a.ttc", 2, "A SC"}, b{"/fonts/b.ttf", 0, ""};
    FirstFrameList list;
    list.measured = {{a, 21, FontStyle::Bold, "订单"}, {b, 16, FontStyle::Normal, ""}};
    // The backslash and the quote in the first run must be escaped on writing and restored on
    // reading.
    list.rasterised = {{a, 21, FontStyle::Bold, "订单\\\"x"}, {a, 40, FontStyle::Normal, "1"}};
    // The second key has its top bit set, so it would not survive a trip through a signed 64-bit
    // number.
    list.pictures = {0, 0xfedcba9876543210ull};
    const std::optional<FirstFrameList> read = FirstFrameList::FromText(list.ToText());
    ASSERT_TRUE(read);
    // Cleared only after ToText has run, so the text was still made from a font with a family
    // name.
    for (auto* runs : {&list.measured, &list.rasterised})
        for (auto& run : *runs)
            run.font.family.clear();  // a face is found by its file and index alone
    EXPECT_EQ(*read, list);

    // A run is a font's position in the list, a size, a style and the text. With one font listed,
    // [1,20,0,"x"] points past the end, [0,0,0,"x"] has no size and [0,20,2,"x"] has a style out
    // of range.
    for (const char* damaged : {
             "",
             "[]",
             R"({"fonts":[],"measured":[],"rasterised":[]})",
             R"({"fonts":[["/f",0]],"measured":[[1,20,0,"x"]],"rasterised":[],"pictures":[]})",
             R"({"fonts":[["/f",0]],"measured":[[0,0,0,"x"]],"rasterised":[],"pictures":[]})",
             R"({"fonts":[["/f",0]],"measured":[[0,20,2,"x"]],"rasterised":[],"pictures":[]})",
             R"({"fonts":[["/f",0]],"measured":[[0,20,0,7]],"rasterised":[],"pictures":[]})",
             R"({"fonts":[["/f",-1]],"measured":[],"rasterised":[],"pictures":[]})",
             R"({"fonts":[],"measured":[],"rasterised":[],"pictures":["12"]})",
             R"({"fonts":[],"measured":[],"rasterised":[],"pictures":["0123456789abcdeg"]})",
             R"({"fonts":[],"measured":[],"rasterised":[],"pictures":[)",
         })
        EXPECT_FALSE(FirstFrameList::FromText(damaged)) << damaged;
}

// A list naming a pipe for its font is no forecast: a worker reading it would wait for ever.
TEST(FirstFrameForecast, AListNamingAFontThatIsNoFileIsRefused) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("ng-forecast-pipe-" + std::to_string(::getpid()));
    // mkfifo fails if the path exists, so anything left by an earlier process with the same id
    // goes first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string pipe = (folder / "font.ttc").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    FirstFrameList list;
    list.rasterised = {{Font{pipe, 0, ""}, 24, FontStyle::Normal, "订单"}};
    const std::string file = (folder / "first-frame.json").string();
    std::ofstream(file) << list.ToText();
    EXPECT_EQ(FirstFrameForecast::Start(file, (folder / "pictures").string()), nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
