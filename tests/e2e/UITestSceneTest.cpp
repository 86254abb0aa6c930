#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "tests/e2e/RunGame.h"
#include "tests/engine/render/ScreenshotProbe.h"

namespace {

using engine::OrderedJson;

// Plays the widget test screen from a headless script: texts, clicks (one blocked, one on a
// disabled button), the slider, the switch, Chinese typed into the field, a toast and a
// screenshot in which the Chinese text and the toast are drawn.
TEST(UITestScene, ScriptClicksThroughTheWidgetsAndCapturesTheScreen) {
    e2e::DataFolder folder;
    const std::string shot = folder.path + "/ui.png";
    const auto run = e2e::RunGame(folder.path,
                                  {
                                      "frames 2",
                                      "text TitleText",
                                      "click countButton",
                                      "click countButton",
                                      "text countText",
                                      "click blockedButton",
                                      "click disabledButton",
                                      "click noSuchButton",
                                      "slide volumeSlider 0.8",
                                      "text volumeText",
                                      "click musicToggle",
                                      "text toggleText",
                                      "click nameField",
                                      "type 红柳烤串",
                                      "key Return",
                                      "text nameEcho",
                                      "click toastButton",
                                      "toast",
                                      "screenshot " + shot,
                                      "wait 3.5",
                                      "toast",
                                  },
                                  {"--dev", "--scene", "UITest"});
    ASSERT_EQ(run.lines.size(), run.commands.size());
    EXPECT_EQ(run.Answer("text TitleText")["text"], "夜市烤串 · 界面试验台");
    EXPECT_EQ(run.Answer("text countText")["text"], "点击次数：2");
    EXPECT_EQ(run.Answer("click blockedButton")["error"], "blocked by BlockingOverlay");
    EXPECT_EQ(run.Answer("click disabledButton")["error"], "not interactable");
    EXPECT_EQ(run.Answer("click noSuchButton")["error"], "not found");
    EXPECT_EQ(run.Answer("text volumeText")["text"], "音量 80%");
    EXPECT_EQ(run.Answer("text toggleText")["text"], "背景音乐：开");
    EXPECT_EQ(run.Answer("text nameEcho")["text"], "摊位名：红柳烤串");
    EXPECT_EQ(run.Answer("toast", 0)["toast"], "欢迎光临夜市烤串摊！");
    EXPECT_EQ(run.Answer("screenshot")["file"], shot);
    EXPECT_TRUE(run.Answer("toast", 1)["toast"].is_null());
    EXPECT_EQ(run.exitCode, 1);  // three commands failed on purpose

    ScreenshotProbe png(shot);
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 1920);
    // The toast: a cream card 480 wide in the middle, in a dark wood frame, with dark text on it.
    const engine::Rect toastBox{960 - 200, 540 - 30, 400, 60};
    const engine::Color frame = png.Mean({960 - 239, 540 - 30, 4, 60});  // its left edge
    EXPECT_LT(frame.r, 0.45);
    EXPECT_LT(frame.g, 0.3);
    const engine::Color box = png.Mean({960 - 230, 540 - 30, 12, 60});  // its left margin
    EXPECT_GT(box.r, 0.9);
    EXPECT_GT(box.g, 0.85);
    EXPECT_GT(box.b, 0.75);
    EXPECT_LT(png.Mean(toastBox).g, box.g - 0.05);
    // The title's ink: warm yellow pixels where it is, none in the empty sky above it.
    const engine::Rect title{960 - 300, 1080 - 130, 600, 80};
    const engine::Color titleMean = png.Mean(title);
    EXPECT_GT(titleMean.r, png.Mean({960 - 300, 1080 - 30, 600, 30}).r + 0.05);
}

// Start-up problems are told in one line on stderr and end the run before any command.
TEST(UITestScene, AnUnusableFontOrSizeStopsTheStartCleanly) {
    e2e::DataFolder folder;
    const auto font = e2e::RunGame(folder.path, {"frames 1"}, {"--font", "/no/such/font.ttc"});
    EXPECT_EQ(font.exitCode, 1);
    EXPECT_TRUE(font.lines.empty());
    EXPECT_NE(engine::ReadWholeFile(folder.path + "/err.txt").value_or("").find("--font"),
              std::string::npos);
    const auto size = e2e::RunGame(folder.path, {"frames 1"}, {"--size", "big"});
    EXPECT_EQ(size.exitCode, 2);
    EXPECT_TRUE(size.lines.empty());
}

// The developers' scenes exist only in a --dev run; the shipped game refuses them by name.
TEST(UITestScene, TheDevelopersScenesNeedTheDevFlag) {
    e2e::DataFolder folder;
    for (const char* scene : {"UITest", "ViewsTest", "SettingsTest"}) {
        SCOPED_TRACE(scene);
        const auto shipped = e2e::RunGame(folder.path, {"scene"}, {"--scene", scene});
        EXPECT_EQ(shipped.exitCode, 2);
        EXPECT_TRUE(shipped.lines.empty());
        EXPECT_NE(engine::ReadWholeFile(folder.path + "/err.txt").value_or("").find("no scene"),
                  std::string::npos);
        const auto dev = e2e::RunGame(folder.path, {"scene"}, {"--dev", "--scene", scene});
        ASSERT_EQ(dev.lines.size(), dev.commands.size());
        EXPECT_EQ(dev.Answer("scene")["scene"], scene);
    }
}

}  // namespace
