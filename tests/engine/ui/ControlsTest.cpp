/*
 * Puts controls, an animator and the text caret through simulated input and frames, and checks
 * their values and what their listeners hear. Pushed events wait in a queue until a frame runs, so
 * a test queues a gesture, calls Frames and then looks at the result. Positions take a canvas unit
 * for a screen pixel, with the canvas origin at (960, 540). The caret test draws straight into a
 * recording context with fixed glyph sizes, so its positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ControlsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = CreateCanvas("Canvas", nullptr);
        canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    }
    GameObject* canvas = nullptr;
};

TEST_F(ControlsTest, ToggleFlipsOnClickAndCanChangeSilently) {
    GameObject* o = Box("toggle", canvas, {0, 0}, {100, 100});
    auto* toggle = o->AddComponent<Toggle>();
    auto* check = Box("check", o, {0, 0}, {50, 50})->GetComponent<Image>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    ClickAt({960, 540});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOn(false);  // unchanged: no notification
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, SliderFollowsThePointerAndClamps) {
    GameObject* o = Box("slider", canvas, {0, 0}, {400, 40});
    auto* slider = o->AddComponent<Slider>();
    RectTransform* fill = CreateUIRect("fill", o);
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // The track runs from x 760 to 1160, so the positions give 100/400, 300/400 and 900/400, the
    // last clamped to 1. Each of them notifies on its own although they share one frame; the
    // release adds nothing.
    Input::PushPointerDown({760 + 100, 540});  // a quarter along
    Input::PushPointerMove({760 + 300, 540});
    Input::PushPointerMove({760 + 900, 540});  // far past the end
    Input::PushPointerUp({760 + 900, 540});
    Frames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4);
    EXPECT_NEAR(seen[1], 0.75f, 1e-4);
    EXPECT_EQ(seen[2], 1.0f);
    EXPECT_EQ(fill->anchorMax.x, 1.0f);

    slider->SetValueWithoutNotify(-3);
    EXPECT_EQ(slider->value(), 0.0f);
    // NaN fails every range comparison, so a plain clamp may let it through; here the value stays
    // 0 and nobody is notified.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(seen.size(), 3u);
}

// A volume slider starts full: a drag from its knob, which stands past the track's end and
// above and below its thin track, takes the knob down.
TEST_F(ControlsTest, ADragFromTheKnobOfAFullSliderMovesIt) {
    GameObject* o = Box("slider", canvas, {0, 0}, {400, 10});
    auto* slider = o->AddComponent<Slider>();
    RectTransform* knob = CreateUIRect("handle", o);
    knob->anchorMin = knob->anchorMax = {0, 0.5f};
    knob->sizeDelta = {40, 40};
    slider->handleRect = knob;
    slider->SetValueWithoutNotify(1.0f);
    Frames(1);

    // The knob is centred on (1160, 540) and reaches 20 each way, so this point, (1175, 555), is
    // on the knob but outside the track, which ends at x 1160 and y 545.
    const Vector2 onTheKnob{960 + 200 + 15, 540 + 15};  // the knob's lower right quarter
    EXPECT_EQ(EventSystem::PressTarget(onTheKnob), o);
    Input::PushPointerDown(onTheKnob);
    // The value follows the pointer and not the knob's centre: (960 - 760) / 400 = 0.5, with no
    // allowance for the 15 pixels between the grab point and the centre.
    Input::PushPointerMove({960, 540 + 15});
    Input::PushPointerUp({960, 540 + 15});
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
}

TEST_F(ControlsTest, InputFieldTypesChineseWithinItsLimitAndEndsOnReturn) {
    GameObject* o = Box("field", canvas, {0, 0}, {400, 60});
    auto* field = o->AddComponent<InputField>();
    field->textComponent = CreateUIObject("Text", o)->AddComponent<Text>();
    field->placeholder = Box("Placeholder", o, {0, 0}, {10, 10})->GetComponent<Image>();
    // The limit counts characters, not bytes: six Chinese characters take 18 bytes in UTF-8.
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    Input::PushText("ignored while unfocused");
    Frames(1);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(TextInput::active());

    ClickAt({960, 540});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(TextInput::active());
    Input::PushComposition("hong");
    Frames(1);
    EXPECT_EQ(field->textComponent->text, "hong");  // the draft shows but is not typed
    EXPECT_EQ(field->text(), "");
    // Handled in the order queued: three characters go in, Backspace takes off the last, then the
    // second text loses its line break, which leaves five characters.
    Input::PushText("红柳枝");
    Input::PushKey(KeyCode::Backspace, true);
    Input::PushText("烤串\n摊");
    Frames(1);
    EXPECT_EQ(field->text(), "红柳烤串摊");
    EXPECT_FALSE(field->placeholder->enabled());

    Clipboard::SetText("夜市大排档");
    // Home moves the caret to the front, so the paste lands before the text instead of after it.
    Input::PushKey(KeyCode::Home, true);
    Input::PushKey(KeyCode::V, true, true);
    Frames(1);
    EXPECT_EQ(field->text(), "夜红柳烤串摊");  // only one character of room

    Input::PushKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInput::active());
    EXPECT_EQ(ended, (std::vector<std::string>{"夜红柳烤串摊"}));

    ClickAt({960, 540});
    ClickAt({10, 10});  // a press elsewhere ends the edit too
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(ControlsTest, AnimatorPlaysNamedStatesOnScaledTime) {
    GameObject* o = Box("mover", canvas, {0, 0}, {10, 10});
    auto* group = CreateUIObject("fader", o)->AddComponent<CanvasGroup>();
    auto* animator = o->AddComponent<Animator>();
    AnimationState state;
    state.name = "GoToMarket";
    state.length = 1.0f;
    state.tracks.push_back({"", AnimatedProperty::PositionX, {{0, 0}, {1, 100}}});
    // Before its first key at 0.5 the track holds that key's value, so alpha is still 1 after the
    // first 30 frames, half a second, while x is halfway.
    state.tracks.push_back({"fader", AnimatedProperty::Alpha, {{0.5f, 1}, {1, 0}}});
    animator->AddState(state);

    animator->Play("Missing");
    EXPECT_FALSE(animator->isPlaying());
    animator->Play("GoToMarket");
    Frames(30);
    auto* rt = o->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition.x, 50, 0.5);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(rt->anchoredPosition.x, 50, 0.5);
    Time::SetTimeScale(1);
    // Forty more frames make 70 against the 60 the state lasts, so it ends by itself and lands
    // exactly on the last keys.
    Frames(40);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(rt->anchoredPosition.x, 100);
    EXPECT_EQ(group->alpha, 0.0f);
}

// Ten units per code point, twenty per line; remembers the filled quads (the caret).
class MonospaceContext : public DrawContext {
  public:
    std::vector<ScreenQuad> fills;
    void FillQuad(const ScreenQuad& quad, Color) override { fills.push_back(quad); }
    Vector2 NaturalSize(PictureRef) override { return {}; }
    void DrawPicture(PictureRef, Vector2, const Material*, const ScreenQuad&, Color) override {}
    Vector2 MeasureText(std::string_view text, const Font&, int, FontStyle) override {
        // Code points, not bytes: 烤串 is 20 wide although it takes six bytes.
        return {10.0f * static_cast<float>(utf8::Decode(text).size()), 20.0f};
    }
    void DrawText(std::string_view, const Font&, int, FontStyle, const ScreenQuad&,
                  Color) override {}
};

// Lines are 20 high from the top at 50, so they end at 30 and 10, and the caret's bottom stands 2
// above that. Index 2 is still the end of the first line, index 3 is one character into the
// second, as the break takes no index, and 9 runs past the text and stays at its end.
TEST_F(ControlsTest, CaretSitsAfterItsCodePointOnTheRightLine) {
    GameObject* o = CreateUIObject("label", canvas);
    o->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* label = o->AddComponent<Text>();
    label->text = "烤串\nab";
    label->fontSize = 20;
    // Columns: caret index, caret's left edge, caret's bottom (the box spans -100..100, -50..50).
    const struct {
        int caret;
        float x, y;
    } cases[] = {{0, -100, 32}, {2, -80, 32}, {3, -90, 12}, {9, -80, 12}};
    for (const auto& c : cases) {
        MonospaceContext context;
        label->caretIndex = c.caret;
        label->Draw(context, Affine2{}, 1.0f);
        ASSERT_EQ(context.fills.size(), 1u) << c.caret;
        EXPECT_NEAR(context.fills[0].corner[0].x, c.x, 1e-3) << c.caret;
        EXPECT_NEAR(context.fills[0].corner[0].y, c.y, 1e-3) << c.caret;
    }
}

}  // namespace
