// The top bar's dark band runs along the whole top edge of the home and of the stall, on a small
// laptop's 16:9 and on a phone's 20:9 screen: the bar lies on it, and the screen's own buttons
// above it still take their presses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "tests/e2e/PlaySteps.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;
using namespace e2e;

TEST(TopBand, SpansTheScreenOnTheHomeAndTheStall) {
    // Columns: scene, a button of its own top row.
    const std::pair<const char*, const char*> screens[] = {{"Home", "taskButton"},
                                                           {"WorkPlace", "cookButton"}};
    // Columns: size argument, width.
    const std::pair<const char*, int> sizes[] = {{"1280x720", 1280}, {"2400x1080", 2400}};
    for (const auto& [scene, button] : screens) {
        for (const auto& [size, width] : sizes) {
            SCOPED_TRACE(std::string(scene) + " at " + size);
            DataFolder folder;
            PrepareEvening(folder.path);
            const e2e::Run run = RunGame(
                folder.path,
                {"frames 5", "tree topBand", "tree PlayerTopUI", std::string("click ") + button},
                {"--seed", "3", "--scene", scene, "--size", size});
            ASSERT_EQ(run.exitCode, 0);
            ASSERT_EQ(run.lines.size(), run.commands.size());
            const OrderedJson band = run.Answer("tree topBand")["tree"]["rect"];
            const OrderedJson bar = run.Answer("tree PlayerTopUI")["tree"]["rect"];
            ASSERT_TRUE(band.is_object()) << run.Answer("tree topBand").dump();
            ASSERT_TRUE(bar.is_object()) << run.Answer("tree PlayerTopUI").dump();
            EXPECT_EQ(band["x"], 0);
            EXPECT_EQ(band["y"], 0);
            EXPECT_EQ(band["w"], width);
            EXPECT_EQ(band["h"], bar["h"]);
            EXPECT_EQ(bar["y"], 0);
            EXPECT_TRUE(Ok(run.Answer("click"))) << run.Answer("click").dump();
        }
    }
}

}  // namespace
