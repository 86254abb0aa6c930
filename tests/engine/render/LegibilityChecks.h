#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/input/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/FontLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/render/TextBackdropProbe.h"

// What a player must be able to read and press on any screen, held against the frame drawn now:
// every line of text at least 32 reference units tall (11.5 points on a phone held sideways), at
// least 4.5:1 against what lies behind it, inside its own box and the screen and not left alone
// at a paragraph's end; every control at least a fingertip wide and clear of its neighbours.
namespace legibility {

// A 16:9 monitor, a small 16:9 laptop, a phone's 20:9 screen and a phone held sideways at its
// own pixels, for a parameterised test.
struct ScreenSize {
    int width, height;
};
inline const auto kScreenSizes = ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                                   ScreenSize{2400, 1080}, ScreenSize{2532, 1170});

// The least height of a line of text, in reference units.
inline constexpr float kLeastTextUnits = 32.0f;
inline std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A headless screen of that size that draws as the game does, with the Chinese font.
inline void OpenScreen(int width, int height, std::unique_ptr<engine::Platform>& platform) {
    engine::PlatformOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    std::string error;
    platform = engine::Platform::Create(options, error);
    ASSERT_TRUE(platform) << error;
    platform->Install();
    auto font = engine::FindChineseFont();
    ASSERT_TRUE(font) << "install fonts-noto-cjk";
    engine::Font::SetDefault(*font);
}

inline std::string PathOf(const engine::GameObject* o) {
    std::string path = o ? o->name() : "?";
    for (const engine::GameObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

inline std::string Hex(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
    return text;
}

inline std::string Box(const engine::Rect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) +
           " " + std::to_string(static_cast<int>(r.width)) + "x" +
           std::to_string(static_cast<int>(r.height));
}

inline engine::Rect Screen() {
    return {0, 0, static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

// Within `outer`, give or take two pixels of rounding.
inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return outer.x - 2 <= inner.x && outer.y - 2 <= inner.y &&
           inner.x + inner.width <= outer.x + outer.width + 2 &&
           inner.y + inner.height <= outer.y + outer.height + 2;
}

// A line of one or two characters that ends a paragraph broken over several lines.
inline bool Widowed(const TextBackdropProbe::Line& line) {
    const auto* label = line.owner->GetComponent<engine::Text>();
    if (!label || engine::utf8::Decode(line.text).size() > 2) return false;
    const std::vector<std::string>& lines = label->lastLines();
    const std::string paragraphs = "\n" + label->text + "\n";
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i] == line.text && paragraphs.find(lines[i] + "\n") != std::string::npos &&
            paragraphs.find("\n" + lines[i] + "\n") == std::string::npos)
            return true;
    return false;
}

// Pixels per reference unit where `object` is drawn.
inline float ScaleOf(const engine::GameObject* object) {
    const engine::Canvas* layer = engine::Canvas::LayerOf(object);
    return layer ? layer->scaleFactor() : 1.0f;
}

// Greyed text does nothing and may fade: under a group that takes no input, and, where a screen
// greys its buttons, on a greyed button.
enum class MayFade { InGreyedGroups, OnGreyedControls };

inline bool LetFade(const engine::GameObject* object, MayFade mayFade) {
    if (!engine::CanvasGroup::AllowsInteraction(object)) return true;
    if (mayFade == MayFade::InGreyedGroups) return false;
    for (; object; object = object->parent())
        if (const auto* button = object->GetComponent<engine::Button>())
            return !button->interactable;
    return false;
}

// Every line of text on screen now. Covered lines are not being read.
inline void ExpectReadable(const std::vector<TextBackdropProbe::Line>& lines,
                           MayFade mayFade = MayFade::OnGreyedControls) {
    EXPECT_FALSE(lines.empty());
    for (const TextBackdropProbe::Line& line : lines) {
        if (line.covered || LetFade(line.owner, mayFade)) continue;
        const std::string what = "\"" + line.text + "\" of " + PathOf(line.owner);
        EXPECT_GE(line.pixelSize + 0.5f, kLeastTextUnits * ScaleOf(line.owner)) << what;
        EXPECT_TRUE(
            Inside(line.box, line.owner->GetComponent<engine::RectTransform>()->screenRect()))
            << what << " runs out of its box: " << Box(line.box) << " in "
            << Box(line.owner->GetComponent<engine::RectTransform>()->screenRect());
        EXPECT_TRUE(Inside(line.box, Screen())) << what << " is cut off";
        EXPECT_FALSE(Widowed(line)) << what << " ends alone on its line";
        EXPECT_GE(line.Contrast(), 4.5)
            << what << " in " << Hex(line.color) << " on " << Hex(line.backdrop);
    }
}

// Every button and switch shown below `root` that a player can press, with its box.
inline void CollectPressable(const engine::GameObject* root,
                             std::vector<std::pair<const engine::GameObject*, engine::Rect>>& out) {
    if (!root->activeInHierarchy()) return;
    const engine::Selectable* control = root->GetComponent<engine::Button>();
    if (!control) control = root->GetComponent<engine::Toggle>();
    if (control && control->interactable && engine::CanvasGroup::AllowsInteraction(root))
        out.emplace_back(root, root->GetComponent<engine::RectTransform>()->screenRect());
    for (std::size_t i = 0; i < root->childCount(); ++i)
        CollectPressable(root->child(i), out);
}

// The two boxes share more than a pixel of rounding.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + 1 < b.x + b.width && b.x + 1 < a.x + a.width && a.y + 1 < b.y + b.height &&
           b.y + 1 < a.y + a.height;
}

// `inner` lies below `outer` in the tree: a control inside another (a card that closes on a
// press, a row with a button of its own) is meant to take the presses on its part.
inline bool Below(const engine::GameObject* inner, const engine::GameObject* outer) {
    for (const engine::GameObject* o = inner->parent(); o; o = o->parent())
        if (o == outer) return true;
    return false;
}

// A press at the middle of `control` reaches it: no panel lies over it.
inline bool Reachable(const engine::GameObject* control) {
    const engine::Graphic* hit = engine::EventSystem::Raycast(
        control->GetComponent<engine::RectTransform>()->screenCenter());
    return hit && engine::EventSystem::HandlerOf(hit->gameObject()) == control;
}

// Every button and switch shown below `root` that a player can press: at least 96 reference
// units on its shorter side (give or take a pixel), whole on screen, and, where it can be
// reached now, clear of every other on its layer (a press near the edge between two goes where
// the player meant). `oneAction` names the controls of a list whose every item does the same
// (any skewer turns the grill), which may reach over each other. A slider is dragged along its
// thin track and is left out.
inline void ExpectPressable(const engine::GameObject* root, const std::string& oneAction = "") {
    std::vector<std::pair<const engine::GameObject*, engine::Rect>> controls;
    CollectPressable(root, controls);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& [object, box] = controls[i];
        EXPECT_GE(std::min(box.width, box.height) + 1.0f, 96.0f * ScaleOf(object))
            << PathOf(object) << " is too small to press";
        EXPECT_TRUE(Inside(box, Screen())) << PathOf(object) << " is cut off";
        if (!Reachable(object)) continue;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& [other, otherBox] = controls[j];
            const bool sameAction =
                !oneAction.empty() && object->name() == oneAction && other->name() == oneAction;
            if (sameAction || Below(other, object) || Below(object, other) ||
                engine::Canvas::LayerOf(object) != engine::Canvas::LayerOf(other) ||
                !Reachable(other))
                continue;
            EXPECT_FALSE(Overlap(box, otherBox))
                << PathOf(object) << " and " << PathOf(other) << " overlap";
        }
    }
}

// The frame at `object` lies whole on screen.
inline void ExpectOnScreen(const engine::GameObject* object, const std::string& name) {
    ASSERT_NE(object, nullptr) << name;
    EXPECT_TRUE(Inside(object->GetComponent<engine::RectTransform>()->screenRect(), Screen()))
        << name << " is cut off";
}

}  // namespace legibility
