#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/input/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/FontLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/render/TextBackdropProbe.h"

// What a player must be able to read and press on any screen, held against the frame drawn now:
// every line of text at least 24 reference units tall, at least 4.5:1 against what lies behind
// it, inside its own box and the screen and not left alone at a paragraph's end; every control
// at least a fingertip wide.
namespace legibility {

// A 16:9 monitor, a small 16:9 laptop and a phone's 20:9 screen, for a parameterised test.
struct ScreenSize {
    int width, height;
};
inline const auto kScreenSizes =
    ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}, ScreenSize{2400, 1080});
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
        EXPECT_GE(line.pixelSize + 0.5f, 24.0f * ScaleOf(line.owner)) << what;
        EXPECT_TRUE(
            Inside(line.box, line.owner->GetComponent<engine::RectTransform>()->screenRect()))
            << what << " runs out of its box";
        EXPECT_TRUE(Inside(line.box, Screen())) << what << " is cut off";
        EXPECT_FALSE(Widowed(line)) << what << " ends alone on its line";
        EXPECT_GE(line.Contrast(), 4.5)
            << what << " in " << Hex(line.color) << " on " << Hex(line.backdrop);
    }
}

// Every button and switch shown below `root` that a player can press: at least 96 reference
// units on its shorter side (give or take a pixel) and whole on screen. A slider is dragged along
// its thin track and is left out.
inline void ExpectPressable(const engine::GameObject* root) {
    if (!root->activeInHierarchy()) return;
    const engine::Selectable* control = root->GetComponent<engine::Button>();
    if (!control) control = root->GetComponent<engine::Toggle>();
    if (control && control->interactable && engine::CanvasGroup::AllowsInteraction(root)) {
        const engine::Rect box = root->GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_GE(std::min(box.width, box.height) + 1.0f, 96.0f * ScaleOf(root))
            << PathOf(root) << " is too small to press";
        EXPECT_TRUE(Inside(box, Screen())) << PathOf(root) << " is cut off";
    }
    for (std::size_t i = 0; i < root->childCount(); ++i)
        ExpectPressable(root->child(i));
}

// The frame at `object` lies whole on screen.
inline void ExpectOnScreen(const engine::GameObject* object, const std::string& name) {
    ASSERT_NE(object, nullptr) << name;
    EXPECT_TRUE(Inside(object->GetComponent<engine::RectTransform>()->screenRect(), Screen()))
        << name << " is cut off";
}

}  // namespace legibility
