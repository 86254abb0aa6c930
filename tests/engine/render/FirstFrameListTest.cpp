#include <gtest/gtest.h>

#include "engine/render/FirstFrameForecast.h"

using namespace engine;

namespace {

TEST(FirstFrameList, ReadsBackWhatItWroteAndRefusesAnythingElse) {
    const Font a{"/fonts/a.ttc", 2, "A SC"}, b{"/fonts/b.ttf", 0, ""};
    FirstFrameList list;
    list.measured = {{a, 21, FontStyle::Bold, "订单"}, {b, 16, FontStyle::Normal, ""}};
    list.rasterised = {{a, 21, FontStyle::Bold, "订单\\\"x"}, {a, 40, FontStyle::Normal, "1"}};
    list.pictures = {0, 0xfedcba9876543210ull};
    const std::optional<FirstFrameList> read = FirstFrameList::FromText(list.ToText());
    ASSERT_TRUE(read);
    for (auto* runs : {&list.measured, &list.rasterised})
        for (auto& run : *runs)
            run.font.family.clear();  // a face is found by its file and index alone
    EXPECT_EQ(*read, list);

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

}  // namespace
