/*
 * Fills one canvas with hand-placed widgets, back to front: background, header, a left panel of
 * live controls and a right panel of wrapped text with a covered button. Small helpers create an
 * object, set its size and add its graphic; the row builders combine them into a control and its
 * read-out. Nothing is polled here: each working control has a listener that captures the label it
 * rewrites, or raises a toast. The labels' first texts are written by hand, so they must agree
 * with the starting values, which are set without notifying.
 */
#include "scenes/dev/UITestScene.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObject.h"
#include "game/Common/AndriotFit/FullScreenBackground.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeUI.h"
#include "game/Common/UILineTool.h"
#include "game/Tool/BackgroundEffect.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

constexpr Color kCream = Color::FromBytes(0xf6, 0xe7, 0xc8);
constexpr Color kYellow = Color::FromBytes(0xff, 0xcf, 0x5a);
constexpr Color kAmber = Color::FromBytes(0xf0, 0xa0, 0x30);
constexpr Color kInk = Color::FromBytes(0x2b, 0x22, 0x1c);
constexpr Color kTrack = Color::FromBytes(0x3a, 0x3a, 0x40);

// Callers use the result unchecked, so pass an object that carries a RectTransform, as those from
// CreateUIObject do here.
RectTransform* Rect(GameObject* o) {
    return o->GetComponent<RectTransform>();
}

// Sets no size: the caller places or stretches the label afterwards.
engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size,
                    Color color, TextAnchor alignment) {
    GameObject* o = engine::CreateUIObject(name, parent);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    // Text lets the pointer through, so a press on a caption reaches the button or field behind
    // it.
    label->raycastTarget = false;
    return label;
}

// Leaves raycastTarget as it is: buttons, the toggle box and the input field need their picture as
// a hit area, and callers turn it off for decoration.
engine::Image* Picture(GameObject* o, const char* art) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(art);
    return image;
}

// A row of the control panel: a control on the left, its read-out on the right.
GameObject* Row(GameObject* panel, const char* name) {
    GameObject* row = engine::CreateUIObject(name, panel);
    // The width is what the control panel leaves inside its side padding: 760 - 40 - 40 = 680.
    // Control, spacing and read-out must fit in it.
    Rect(row)->sizeDelta = {680, 96};
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 32;
    layout->childAlignment = TextAnchor::MiddleLeft;
    return row;
}

// With the default art the button looks usable; the caller adds the listener, or leaves the button
// without one.
engine::Button* MakeButton(GameObject* parent, const char* name, const std::string& caption,
                           const char* art = "ui/button") {
    GameObject* o = engine::CreateUIObject(name, parent);
    Rect(o)->sizeDelta = {320, 96};
    Picture(o, art);
    auto* button = o->AddComponent<engine::Button>();
    engine::Text* text = Label(o, "Text", caption, 40, kCream, TextAnchor::MiddleCenter);
    Rect(text->gameObject())->StretchToParent();
    // Shifts the caption up by 4 after the stretch has fitted it to the button.
    Rect(text->gameObject())->anchoredPosition = {0, 4};
    text->shadowDistance = {0, -3};
    return button;
}

// The width completes a row holding a 320 wide control: 320 + 32 + 328 = 680. Rows with another
// control width override it after the call.
engine::Text* ReadOut(GameObject* row, const char* name, const std::string& text) {
    engine::Text* label = Label(row, name, text, 36, kCream, TextAnchor::MiddleLeft);
    Rect(label->gameObject())->sizeDelta = {328, 96};
    return label;
}

void BuildBackground(GameObject* canvas) {
    GameObject* bg = engine::CreateUIObject("Background", canvas);
    engine::Image* image = Picture(bg, "ui/night_market_bg");
    // The picture covers the whole screen, so it must not count as something the pointer hits.
    image->raycastTarget = false;
    bg->AddComponent<game::FullScreenBackground>();
    bg->AddComponent<game::BackgroundEffect>()->background = image;
}

void BuildHeader(GameObject* canvas) {
    engine::Text* title =
        Label(canvas, "TitleText", "夜市烤串 · 界面试验台", 64, kYellow, TextAnchor::MiddleCenter);
    Rect(title->gameObject())->Place({0.5f, 1}, {0, -40}, {1200, 96});
    title->shadowDistance = {0, -4};

    GameObject* clock = engine::CreateUIObject("GameTimeUI", canvas);
    Rect(clock)->Place({1, 1}, {-48, -52}, {420, 110});
    auto* view = clock->AddComponent<game::GameTimeUI>();
    // These three start empty and are handed to GameTimeUI through its fields.
    view->dateText = Label(clock, "dateText", "", 34, kCream, TextAnchor::UpperRight);
    view->weekText = Label(clock, "weekText", "", 34, kAmber, TextAnchor::UpperRight);
    view->timeText = Label(clock, "timeText", "", 40, kYellow, TextAnchor::LowerRight);
    // The date stands left of the weekday on the same line: 156 is the weekday's width of 150 plus
    // a gap of 6.
    Rect(view->dateText->gameObject())->Place({1, 1}, {-156, 0}, {300, 50});
    Rect(view->weekText->gameObject())->Place({1, 1}, {0, 0}, {150, 50});
    Rect(view->timeText->gameObject())->Place({1, 0}, {0, 0}, {300, 56});
    // Lets a long date or time run past its box on one line instead of wrapping into the line
    // below.
    for (engine::Text* t : {view->dateText, view->weekText, view->timeText})
        t->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
}

void BuildCounterRow(GameObject* panel) {
    GameObject* row = Row(panel, "CounterRow");
    engine::Button* button = MakeButton(row, "countButton", "点我计数");
    engine::Text* count = ReadOut(row, "countText", "点击次数：0");
    // The count must outlive this function, and the listener may be copied when stored. A shared
    // pointer keeps it alive and gives all copies the same number; a captured reference to a local
    // would dangle.
    auto clicks = std::make_shared<int>(0);
    button->onClick.AddListener(
        [count, clicks] { count->text = fmt::format("点击次数：{}", ++*clicks); });
}

void BuildToastRow(GameObject* panel) {
    GameObject* row = Row(panel, "ToastRow");
    engine::Button* button = MakeButton(row, "toastButton", "弹出提示");
    // The hint stays as written, so its pointer is dropped and the listener below captures
    // nothing.
    ReadOut(row, "toastHint", "提示显示三秒");
    button->onClick.AddListener([] { game::Feedback::Toast("欢迎光临夜市烤串摊！", 0); });
}

void BuildSliderRow(GameObject* panel) {
    GameObject* row = Row(panel, "SliderRow");
    GameObject* track = engine::CreateUIObject("volumeSlider", row);
    Rect(track)->sizeDelta = {320, 28};
    track->AddComponent<engine::Image>()->color = kTrack;
    auto* slider = track->AddComponent<engine::Slider>();
    GameObject* fill = engine::CreateUIObject("Fill", track);
    Rect(fill)->StretchToParent();
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->color = kAmber;
    // Fill and handle ignore the pointer, so presses land on the track, the object that holds the
    // Slider.
    fillImage->raycastTarget = false;
    GameObject* handle = engine::CreateUIObject("Handle", track);
    // Anchored at the middle of the track's left end, as the start of the handle's travel. At 56
    // high on a track of 28, it stands out by 14 above and below.
    Rect(handle)->anchorMin = Rect(handle)->anchorMax = {0, 0.5f};
    Rect(handle)->sizeDelta = {56, 56};
    Picture(handle, "ui/slider_handle")->raycastTarget = false;
    slider->fillRect = Rect(fill);
    slider->handleRect = Rect(handle);
    slider->targetGraphic = fillImage;
    engine::Text* readOut = ReadOut(row, "volumeText", "音量 50%");
    // Comes after fillRect and handleRect are assigned, so the slider has the parts to move. No
    // listener runs, which is why the read-out above already says 50%.
    slider->SetValueWithoutNotify(0.5f);
    slider->onValueChanged.AddListener([readOut](float v) {
        // Rounds to the nearest percent: 0.556 gives 56, where a plain cast would give 55.
        readOut->text = fmt::format("音量 {}%", static_cast<int>(std::lround(v * 100)));
    });
}

void BuildToggleRow(GameObject* panel) {
    GameObject* row = Row(panel, "ToggleRow");
    GameObject* box = engine::CreateUIObject("musicToggle", row);
    Rect(box)->sizeDelta = {72, 72};
    Picture(box, "ui/toggle_box");
    auto* toggle = box->AddComponent<engine::Toggle>();
    GameObject* check = engine::CreateUIObject("Checkmark", box);
    Rect(check)->StretchToParent();
    toggle->graphic = Picture(check, "ui/toggle_check");
    // The tick covers the whole box and must not take the presses meant for the toggle under it.
    toggle->graphic->raycastTarget = false;
    engine::Text* readOut = ReadOut(row, "toggleText", "背景音乐：关");
    // Widened because the box is narrow: 72 + 32 + 576 = 680, the full row.
    Rect(readOut->gameObject())->sizeDelta = {576, 96};
    // Set once the tick is assigned, so the tick can follow the state. It notifies nobody; the
    // read-out was created with the matching "off" text.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.AddListener(
        [readOut](bool on) { readOut->text = on ? "背景音乐：开" : "背景音乐：关"; });
}

void BuildFieldRow(GameObject* panel) {
    GameObject* row = Row(panel, "FieldRow");
    GameObject* o = engine::CreateUIObject("nameField", row);
    Rect(o)->sizeDelta = {400, 80};
    Picture(o, "ui/input_field");
    auto* field = o->AddComponent<engine::InputField>();
    field->characterLimit = 12;
    field->textComponent = Label(o, "Text", "", 36, kInk, TextAnchor::MiddleLeft);
    engine::Text* placeholder =
        Label(o, "Placeholder", "请输入摊位名", 36, kInk.WithAlpha(0.45f), TextAnchor::MiddleLeft);
    field->placeholder = placeholder;
    // The typed text and the placeholder get the same box, so they start at the same spot. The
    // offsets go on after the stretch and pull each side in by 24, leaving 400 - 48 = 352 for
    // text.
    for (engine::Text* t : {field->textComponent, placeholder}) {
        Rect(t->gameObject())->StretchToParent();
        Rect(t->gameObject())->SetOffsetMin({24, 0});
        Rect(t->gameObject())->SetOffsetMax({-24, 0});
    }
    engine::Text* echo = ReadOut(row, "nameEcho", "摊位名：");
    // Narrowed to fit beside the 400 wide field: 400 + 32 + 248 = 680.
    Rect(echo->gameObject())->sizeDelta = {248, 96};
    // Runs when editing ends, not at each keystroke. An empty name leaves just the prefix.
    field->onEndEdit.AddListener(
        [echo](const std::string& name) { echo->text = "摊位名：" + name; });
}

void BuildControlPanel(GameObject* canvas) {
    GameObject* panel = engine::CreateUIObject("ControlPanel", canvas);
    // Mirrors the story panel at +440: the centres are 880 apart and each panel is 760 wide, which
    // leaves a gap of 120.
    Rect(panel)->Place({0.5f, 0.5f}, {-440, -50}, {760, 800});
    Picture(panel, "ui/panel")->raycastTarget = false;
    auto* layout = panel->AddComponent<engine::VerticalLayoutGroup>();
    // Six rows just fit: 6 * 96 + 5 * 24 = 696, plus 56 and 40 of padding makes 792 of the 800. A
    // seventh row needs a taller panel.
    layout->padding = {40, 40, 56, 40};
    layout->spacing = 24;
    BuildCounterRow(panel);
    BuildToastRow(panel);
    BuildSliderRow(panel);
    BuildToggleRow(panel);
    BuildFieldRow(panel);
    GameObject* row = Row(panel, "DisabledRow");
    MakeButton(row, "disabledButton", "暂不可用", "ui/button_quiet")->interactable = false;
    ReadOut(row, "disabledHint", "按钮已停用");
}

void BuildStoryPanel(GameObject* canvas) {
    GameObject* panel = engine::CreateUIObject("StoryPanel", canvas);
    Rect(panel)->Place({0.5f, 0.5f}, {440, -50}, {760, 800});
    Picture(panel, "ui/panel")->raycastTarget = false;

    engine::Text* heading =
        Label(panel, "storyTitle", "摊主日记", 44, kYellow, TextAnchor::UpperLeft);
    Rect(heading->gameObject())->Place({0, 1}, {48, -56}, {664, 60});
    GameObject* rule =
        game::UILineTool::CreateHorizontalLine(panel, 664, 2, Color(0.4f, 0.3f, 0.2f), 0.8f);
    Rect(rule)->Place({0.5f, 1}, {0, -130}, {664, 2});
    engine::Text* story = Label(panel, "storyText",
                                "傍晚六点，街口的灯笼一盏盏亮起来。炭火正旺，羊肉串在烤架上"
                                "滋滋作响，孜然和辣椒面的香味飘出半条街。客人们排起长队，"
                                "有人喊：“老板，来十串，多放辣！”",
                                36, kCream, TextAnchor::UpperLeft);
    // Ends 156 + 330 = 486 below the top. The blocked area begins at 800 - 72 - 220 = 508, so
    // longer text has little room to grow.
    Rect(story->gameObject())->Place({0.5f, 1}, {0, -156}, {664, 330});
    story->lineSpacing = 1.15f;

    GameObject* blocked = engine::CreateUIObject("BlockedArea", panel);
    Rect(blocked)->Place({0.5f, 0}, {0, 72}, {664, 220});
    MakeButton(blocked, "blockedButton", "被挡住的按钮");
    // Must be created after the button, so that it lies over it. Its image keeps raycastTarget on,
    // unlike the decorations elsewhere, and that is what stops the presses.
    GameObject* overlay = engine::CreateUIObject("BlockingOverlay", blocked);
    Rect(overlay)->StretchToParent();
    overlay->AddComponent<engine::Image>()->color = Color(0.07f, 0.06f, 0.06f, 0.72f);
    engine::Text* note = Label(overlay, "overlayText", "遮罩：下面的按钮点不到", 34, kAmber,
                               TextAnchor::LowerCenter);
    Rect(note->gameObject())->StretchToParent();
    Rect(note->gameObject())->SetOffsetMin({0, 12});
}

}  // namespace

void BuildUITestScene() {
    GameObject* canvas = engine::CreateCanvas("UITestCanvas", nullptr);
    // Has to stay first: later children of the canvas are drawn over it.
    BuildBackground(canvas);
    BuildHeader(canvas);
    BuildControlPanel(canvas);
    BuildStoryPanel(canvas);
}

}  // namespace scenes
