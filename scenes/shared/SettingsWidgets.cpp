/*
 * Creates the basic controls for settings-style panels: labels, capsule buttons, sliders and text
 * fields. Box makes a rectangle placed from its parent's centre, Picture gives it a sprite, and
 * the public builders add the interactive component and connect its parts. Panel and CloseButton
 * instead go through the shared builders in parts. Nothing is kept between calls; the objects live
 * in the tree under the parent passed in.
 */
#include "scenes/shared/SettingsWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "scenes/shared/ViewParts.h"

namespace scenes::settings_ui {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// Leaves raycastTarget untouched, so callers switch it off for parts that must not take the
// pointer.
engine::Image* Picture(engine::GameObject* object, const std::string& art) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(art);
    return image;
}

engine::RectTransform* Box(const std::string& name, engine::GameObject* parent,
                           engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->Place(kCentre, position, size);
    return rect;
}

}  // namespace

engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          const std::string& title) {
    // Modal returns the root, but only the card is passed on here. A caller that wants to hide the
    // whole panel, backdrop included, has to go up from the card to its parent.
    engine::GameObject* card = nullptr;
    parts::Modal(name, parent, size.x, size.y, title, &card);
    return card;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    int fontSize, engine::TextAnchor alignment, engine::Vector2 position,
                    engine::Vector2 size, engine::Color color) {
    auto* label = Box(name, parent, position, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Text longer than the box runs past its sides and does not wrap, so size mainly serves
    // alignment.
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    // Labels lie on top of buttons and fields, so they must not catch the presses meant for those.
    label->raycastTarget = false;
    return label;
}

engine::Button* TextButton(const std::string& name, engine::GameObject* parent,
                           const std::string& text, const std::string& art,
                           engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = Box(name, parent, position, size)->gameObject();
    Picture(object, art);
    auto* button = object->AddComponent<engine::Button>();
    // Cream reads on the red capsule, ink on the bright amber one.
    const engine::Color labelColor = art == "settings/button_red" ? kCream : kInk;
    // The label has the button's full size but sits 4 units above its centre.
    engine::Text* label = Label("label", object, text, kButtonSize,
                                engine::TextAnchor::MiddleCenter, {0, 4}, size, labelColor);
    label->fontStyle = engine::FontStyle::Bold;
    return button;
}

engine::Button* CloseButton(engine::GameObject* card) {
    engine::Button* button = parts::WideButton("closeButton", card, "关闭");
    // WideButton sets no size or position, so both are given here: 280 wide, centred, 24 up from
    // the card's bottom edge.
    button->gameObject()->GetComponent<engine::RectTransform>()->Place({0.5f, 0.0f}, {0, 24},
                                                                       {280, parts::kTouchSize});
    return button;
}

engine::Slider* VolumeSlider(const std::string& name, engine::GameObject* parent,
                             engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = Box(name, parent, position, size)->gameObject();
    Picture(object, "settings/slider_track");
    auto* slider = object->AddComponent<engine::Slider>();

    engine::RectTransform* fill = engine::CreateUIRect("fill", object);
    // Both anchors are on the left edge and span the full height. With a zero sizeDelta the fill
    // is as tall as the track and has no width until the slider changes it.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    fill->sizeDelta = {0, 0};
    Picture(fill->gameObject(), "settings/slider_fill")->raycastTarget = false;
    slider->fillRect = fill;

    // The handle is larger than the track so that it stands out: for a track 28 high it is 44.8,
    // or 8.4 beyond it on either side.
    const float knob = size.y * 1.6f;
    engine::RectTransform* handle = engine::CreateUIRect("handle", object);
    handle->anchorMin = {0, 0.5f};
    handle->anchorMax = {0, 0.5f};
    handle->sizeDelta = {knob, knob};
    // Fill and handle both let the pointer through, so a press on either reaches the track, the
    // object that carries the Slider.
    Picture(handle->gameObject(), "settings/slider_handle")->raycastTarget = false;
    slider->handleRect = handle;
    // The track is the slider's own image, so the handle has to be named as the graphic that shows
    // its state.
    slider->targetGraphic = handle->gameObject()->GetComponent<engine::Image>();
    return slider;
}

engine::InputField* TextField(const std::string& name, engine::GameObject* parent,
                              const std::string& placeholder, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::GameObject* object = Box(name, parent, position, size)->gameObject();
    Picture(object, "settings/input_frame");
    auto* field = object->AddComponent<engine::InputField>();
    // Takes 60 off the width, which keeps the text 30 clear of the frame on the left and right.
    const engine::Vector2 inner{size.x - 60, size.y};
    // The font follows the height and is cut to a whole number: a field 80 high gives 33.6, so 33.
    // A tall field needs its size set again afterwards.
    const int fontSize = static_cast<int>(size.y * 0.42f);
    field->textComponent =
        Label("text", object, "", fontSize, engine::TextAnchor::MiddleLeft, {0, 0}, inner);
    // Same box, size and alignment as the text, so typing starts exactly where the hint stood;
    // only the fainter ink differs.
    field->placeholder =
        Label("placeholder", object, placeholder, fontSize, engine::TextAnchor::MiddleLeft, {0, 0},
              inner, kInk.WithAlpha(0.72f));
    return field;
}

}  // namespace scenes::settings_ui
