/*
 * Builds a small widget tree anew for each fixture test and works it through the test driver,
 * first by direct calls and then by script lines. A path picks the objects, and clicks and slides
 * act on what it finds. Script lines go through a ScriptRunner, which knows these commands after
 * RegisterDriverCommands and answers in JSON. The last two tests need no tree and check how the
 * runner splits words and reads numbers.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/testing/Driver.h"
#include "engine/testing/DriverCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Panel/row x3 (the middle one hidden, each with a label), a button under an overlay that can
// be switched on, a slider and an input field.
class DriverTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = CreateCanvas("Canvas", nullptr);
        GameObject* panel = CreateUIObject("Panel", canvas);
        for (int i = 0; i < 3; ++i) {
            GameObject* row = Box("row", panel, {-500, 300 - 100.0f * i}, {200, 80});
            auto* label = CreateUIObject("label", row)->AddComponent<Text>();
            label->text = "第" + std::to_string(i) + "行";
            if (i == 1) row->SetActive(false);
        }
        button = Box("okButton", canvas, {0, 0}, {200, 80})->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // Being a later sibling with the same centre, the overlay lies over the button once it is
        // active; it starts off so that clicks get through.
        overlay = Box("Overlay", canvas, {0, 0}, {400, 400});
        overlay->SetActive(false);
        slider = Box("volume", canvas, {0, -300}, {400, 40})->AddComponent<Slider>();
        field = Box("nameField", canvas, {500, 0}, {300, 60})->AddComponent<InputField>();
        field->textComponent = CreateUIObject("Text", field->gameObject())->AddComponent<Text>();
    }
    Button* button = nullptr;
    GameObject* overlay = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;
    int clicks = 0;
};

// An index counts from zero among active siblings: with the middle row hidden, row[1] is the third
// row and row[2] finds nothing. Without an index the first match wins. Names must match whole, and
// a malformed index such as [x] matches nothing.
TEST_F(DriverTest, PathsAreSuffixesOverActiveObjectsWithSiblingIndexes) {
    // Columns: path, text found (nullopt: nothing matches).
    const struct {
        const char* path;
        std::optional<std::string> text;
    } cases[] = {
        {"label", "第0行"},
        {"row/label", "第0行"},
        {"Panel/row[1]/label", "第2行"},  // the hidden row is not counted
        {"Canvas/Panel/row", "第0行"},
        {"row[2]", std::nullopt},
        {"Panel/label", "第0行"},  // a part names an ancestor, not only the parent
        {"Canvas/row[1]/label", "第2行"},
        {"label/Panel", std::nullopt},
        {"anvas/Panel", std::nullopt},
        {"row[x]", std::nullopt},
        {"", std::nullopt},
        {"nameField", ""},
    };
    // The optional keeps an empty text apart from no match: nameField gives an empty string, the
    // empty path gives nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(Driver::TextOf(c.path), c.text) << c.path;
    EXPECT_TRUE(Driver::Active("okButton"));
    EXPECT_FALSE(Driver::Active("Overlay"));
}

TEST_F(DriverTest, CountTakesEveryMatchFindWould) {
    // Columns: path, objects on screen it matches.
    const struct {
        const char* path;
        int count;
    } cases[] = {
        {"row", 2},  // the hidden row is not counted
        {"Panel/row/label", 2},
        {"row[1]/label", 1},
        {"nameField/Text", 1},
        {"Overlay", 0},
        {"row[x]", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Driver::Count(c.path), c.count) << c.path;
    ScriptRunner runner;
    RegisterDriverCommands(runner);
    EXPECT_EQ(runner.RunLine("count Panel/row")["count"], 2);
    EXPECT_EQ(runner.RunLine("count row label")["error"], "expects one PATH");
}

// Click returns an empty string on success and the reason otherwise. The counter is still 1 at the
// end, which shows that no refused click reached the listener.
TEST_F(DriverTest, ClickGoesThroughTheRaycastAndNamesWhatBlocksIt) {
    EXPECT_EQ(Driver::Click("okButton"), "");
    EXPECT_EQ(clicks, 1);
    overlay->SetActive(true);
    EXPECT_EQ(Driver::Click("okButton"), "blocked by Overlay");
    EXPECT_EQ(Driver::Click("Overlay"), "not interactable");  // an image that handles nothing
    overlay->SetActive(false);
    button->interactable = false;
    EXPECT_EQ(Driver::Click("okButton"), "not interactable");
    EXPECT_EQ(Driver::Click("cancelButton"), "not found");
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, ScriptCommandsSlideTypeAndShowTheTree) {
    ScriptRunner runner;
    RegisterDriverCommands(runner);
    float heard = -1;
    slider->onValueChanged.AddListener([&](float v) { heard = v; });
    EXPECT_EQ(runner.RunLine("slide volume 0.25")["ok"], true);
    EXPECT_NEAR(heard, 0.25f, 1e-6);
    EXPECT_EQ(runner.RunLine("slide volume 1.5")["ok"], false);
    EXPECT_EQ(runner.RunLine("slide volume half")["error"], "not a number: half");
    EXPECT_EQ(runner.RunLine("slide okButton 0.5")["error"], "not a slider");

    // Typing goes to the focused field and names no path, so the click has to come first.
    EXPECT_EQ(runner.RunLine("type 烤串")["error"], "no input field has focus");
    EXPECT_EQ(runner.RunLine("click nameField")["ok"], true);
    EXPECT_EQ(runner.RunLine("type 羊肉 串")["ok"], true);
    EXPECT_EQ(runner.RunLine("key Return")["ok"], true);
    EXPECT_EQ(runner.RunLine("text nameField")["text"], "羊肉 串");
    EXPECT_EQ(runner.RunLine("text Overlay")["error"], "not found");

    // Unlike paths, the tree keeps hidden objects: children[2] here is the row that the path
    // row[1] finds. The button's rect follows from its 200 by 80 box about the screen centre (960,
    // 540): left 960 - 100 = 860, top 540 - 40 = 500.
    const OrderedJson tree = runner.RunLine("tree Panel")["tree"];
    EXPECT_EQ(tree["name"], "Panel");
    ASSERT_EQ(tree["children"].size(), 3u);
    EXPECT_EQ(tree["children"][1]["active"], false);
    EXPECT_EQ(tree["children"][2]["children"][0]["text"], "第2行");
    // Boxes in screen pixels from the top left; texts with their drawn size and colour.
    EXPECT_EQ(runner.RunLine("tree okButton")["tree"]["rect"],
              OrderedJson({{"x", 860}, {"y", 500}, {"w", 200}, {"h", 80}}));
    const OrderedJson label = tree["children"][0]["children"][0];
    EXPECT_EQ(label["fontPx"], 32);
    EXPECT_EQ(label["color"], "#ffffffff");
    EXPECT_EQ(runner.RunLine("active Overlay")["active"], false);
    EXPECT_EQ(runner.RunLine("screenshot x.png")["error"], "no screen to capture");
}

}  // namespace

TEST(ScriptRunnerTest, WordsSplitOnAnyWhiteSpaceWhileTheRestStandsAsTyped) {
    ScriptRunner runner;
    ScriptRunner::Command seen;
    runner.Register("echo", [&](const ScriptRunner::Command& c, OrderedJson&) { seen = c; });
    // The byte order mark and outer white space are dropped, while rest keeps the double space and
    // the \v. The space after \xBF also ends the hex escape, which would otherwise take the e and
    // c of echo as digits.
    EXPECT_EQ(runner.RunLine("\xEF\xBB\xBF echo\ta  b\v羊肉\r\n")["ok"], true);
    EXPECT_EQ(seen.name, "echo");
    EXPECT_EQ(seen.args, (std::vector<std::string>{"a", "b", "羊肉"}));
    EXPECT_EQ(seen.rest, "a  b\v羊肉");
    EXPECT_EQ(runner.RunLine("\v")["error"], "unknown command");
}

TEST(ScriptRunnerTest, NumbersArePlainDecimalsOnly) {
    const std::pair<const char*, double> plain[] = {
        {"12", 12}, {"-2.5", -2.5}, {"1e3", 1000}, {".5", 0.5}, {"2E-1", 0.2}};
    for (const auto& [text, value] : plain)
        EXPECT_DOUBLE_EQ(ScriptRunner::ParseNumber(text), value);
    // The whole text has to be a finite decimal: a leading plus or space, hex, inf and nan are
    // refused although strtod would take them, and 1e999 is refused because it overflows a double.
    for (const char* text : {"", "+1", " 1", "1 ", "0x10", "inf", "nan", "1e999", "1.5x", "-"})
        EXPECT_THROW(ScriptRunner::ParseNumber(text), ScriptError) << "\"" << text << "\"";
}
