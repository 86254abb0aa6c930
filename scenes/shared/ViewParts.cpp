/*
 * Provides the shared building blocks for panels: placed rectangles, images, labels, sounds,
 * buttons, sliders, fields, cards and whole modals. Small helpers are combined into larger ones:
 * Label underlies the text builders, Backing underlies Fill, and Modal puts a Card over a
 * full-size backdrop. The functions keep no state; each adds objects under the given parent and
 * returns the part a caller is most likely to go on configuring. Decorative images and labels let
 * the pointer through, while control faces, card frames and backdrops take it.
 */
#include "scenes/shared/ViewParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Audio/ClipLibrary.h"

namespace scenes::parts {

using engine::GameObject;

namespace {
// Width of the wooden edge on a card. Both the cream inside and the header band are inset by it,
// so they stay aligned when it changes.
constexpr float kFrame = 6.0f;
constexpr int kTitleSize = 36;

// A sprite stretched over `object` that takes the pointer: the face of a control.
engine::Image* Skin(GameObject* object, const std::string& art) {
    // raycastTarget is left alone here; the slider's fill and handle switch it off on the returned
    // image.
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(art);
    return image;
}

GameObject* CentredBox(const std::string& name, GameObject* parent, engine::Vector2 position,
                       engine::Vector2 size) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    AtCentre(rect, size.x, size.y, position);
    return rect->gameObject();
}
}  // namespace

void AtTopLeft(engine::RectTransform* rect, float x, float y, float width, float height) {
    // y is given as a distance down from the parent's top, while the rectangle's own axis points
    // up, hence the minus sign: y = 6 becomes -6.
    rect->Place({0.0f, 1.0f}, {x, -y}, {width, height});
}

void AtCentre(engine::RectTransform* rect, float width, float height, engine::Vector2 offset) {
    // Unlike AtTopLeft, the offset is passed on unchanged, so a positive y moves the rectangle up.
    // Size comes before position here, the reverse of the control builders.
    rect->Place({0.5f, 0.5f}, offset, {width, height});
}

engine::Image* Backing(GameObject* object, engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    // A plain colour area must not swallow presses meant for something beneath it. A caller that
    // does want it to block sets the flag back, as Modal does.
    image->raycastTarget = false;
    return image;
}

engine::Image* Fill(const std::string& name, GameObject* parent, engine::Color color) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->StretchToParent();
    return Backing(rect->gameObject(), color);
}

engine::Image* Picture(const std::string& name, GameObject* parent, const std::string& artName) {
    // Size and position are not set, so the caller has to place the returned image.
    auto* image = engine::CreateUIObject(name, parent)->AddComponent<engine::Image>();
    image->SetSprite(artName);
    image->preserveAspect = true;
    image->raycastTarget = false;
    // A picture filled in later stays hidden until then, rather than a blank box.
    if (artName.empty()) image->SetEnabled(false);
    return image;
}

engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text,
                    int fontSize, engine::Color color, engine::TextAnchor alignment, bool bold) {
    // Only the look is set here. LabelAt and LineAtCentre add the placement, and other callers
    // have to do it themselves.
    auto* label = engine::CreateUIObject(name, parent)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    // Keeps a caption from blocking the button or field it is drawn on.
    label->raycastTarget = false;
    return label;
}

engine::Text* LabelAt(const std::string& name, GameObject* parent, const std::string& text,
                      int fontSize, engine::Color color, float x, float y, float width,
                      float height, engine::TextAnchor alignment, bool bold) {
    // The wrapping mode is left as Text has it, whereas LineAtCentre sets it to overflow, so the
    // two can treat long text differently.
    engine::Text* label = Label(name, parent, text, fontSize, color, alignment, bold);
    AtTopLeft(label->rectTransform(), x, y, width, height);
    return label;
}

engine::Text* LineAtCentre(const std::string& name, GameObject* parent, const std::string& text,
                           int fontSize, engine::TextAnchor alignment, engine::Vector2 position,
                           engine::Vector2 size, engine::Color color) {
    engine::Text* label = Label(name, parent, text, fontSize, color, alignment);
    AtCentre(label->rectTransform(), size.x, size.y, position);
    // Keeps the text on one line: words too long for the box run past its sides. Callers that need
    // wrapping, such as a multi-line field, must set the mode back.
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    return label;
}

engine::AudioSource* Sound(const std::string& name, GameObject* parent, const std::string& recipe) {
    auto* source = engine::CreateUIObject(name, parent)->AddComponent<engine::AudioSource>();
    // The clip is looked up while the object is being built, not when the sound is played; nothing
    // is started here.
    source->SetClip(game::ClipLibrary::Get(recipe));
    return source;
}

GameObject* Card(const std::string& name, GameObject* parent, float width, float height,
                 const std::string& title, const std::string& titleName) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    AtCentre(rect, width, height);
    GameObject* card = rect->gameObject();
    // The frame takes the pointer so presses on a card never reach what lies under it.
    auto* frame = card->AddComponent<engine::Image>();
    frame->color = palette::kWood;
    // The inside is stretched and then pulled in by the frame on each side, so a card of 1100 x
    // 900 shows a cream area of 1088 x 888 and the wood remains visible as the edge.
    engine::Image* inside = Fill("cardInside", card, palette::kCream);
    inside->rectTransform()->SetOffsetMin({kFrame, kFrame});
    inside->rectTransform()->SetOffsetMax({-kFrame, -kFrame});
    engine::RectTransform* band = engine::CreateUIRect("headerBand", card);
    // The band starts one frame below the top and is one frame shorter than kHeaderHeight, so its
    // lower edge lies exactly kHeaderHeight below the card's top. Content can be laid out from
    // that line.
    AtTopLeft(band, kFrame, kFrame, width - 2 * kFrame, kHeaderHeight - kFrame);
    Backing(band->gameObject(), palette::kLantern);
    // The title is a child of the band, not of the card. CardTitle depends on this nesting and on
    // the name of the band.
    engine::Text* label = Label(titleName, band->gameObject(), title, kTitleSize, palette::kCream,
                                engine::TextAnchor::MiddleLeft, true);
    label->rectTransform()->StretchToParent();
    // Stretching alone would start the title at the band's very edge; the offsets leave 24 on the
    // left and right.
    label->rectTransform()->SetOffsetMin({24.0f, 0.0f});
    label->rectTransform()->SetOffsetMax({-24.0f, 0.0f});
    return card;
}

engine::Text* CardTitle(GameObject* card, const std::string& titleName) {
    // Each step passes a null on, so a missing card, band or title gives null and the caller has
    // to check for it. titleName must be the one the card was built with.
    GameObject* band = card ? card->FindChild("headerBand") : nullptr;
    GameObject* label = band ? band->FindChild(titleName) : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Button* WideButton(const std::string& name, GameObject* parent, const std::string& label) {
    // The button has no size of its own yet; the caller must place it. Its label is stretched, so
    // it follows whatever size is chosen.
    GameObject* object = engine::CreateUIObject(name, parent);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("stall/button_wide");
    auto* button = object->AddComponent<engine::Button>();
    engine::Text* text = Label("label", object, label, kButtonSize, palette::kCream,
                               engine::TextAnchor::MiddleCenter, true);
    text->rectTransform()->StretchToParent();
    return button;
}

engine::Button* TextButton(const std::string& name, GameObject* parent, const std::string& text,
                           const std::string& art, engine::Vector2 position, engine::Vector2 size) {
    GameObject* object = CentredBox(name, parent, position, size);
    Skin(object, art);
    auto* button = object->AddComponent<engine::Button>();
    // Cream reads on the red capsule, ink on the bright amber one.
    const engine::Color labelColor = art == "settings/button_red" ? palette::kCream : palette::kInk;
    engine::Text* label = LineAtCentre("label", object, text, kButtonSize,
                                       engine::TextAnchor::MiddleCenter, {0, 4}, size, labelColor);
    // LineAtCentre has no parameter for bold, so the style is set afterwards.
    label->fontStyle = engine::FontStyle::Bold;
    return button;
}

engine::Button* CloseButton(GameObject* card) {
    engine::Button* button = WideButton("closeButton", card, "关闭");
    // Anchored to the bottom edge, so the button keeps its distance of 24 from it whatever the
    // card's height.
    button->gameObject()->GetComponent<engine::RectTransform>()->Place({0.5f, 0.0f}, {0, 24},
                                                                       {280, kTouchSize});
    return button;
}

engine::Slider* VolumeSlider(const std::string& name, GameObject* parent, engine::Vector2 position,
                             engine::Vector2 size) {
    GameObject* object = CentredBox(name, parent, position, size);
    Skin(object, "settings/slider_track");
    auto* slider = object->AddComponent<engine::Slider>();

    engine::RectTransform* fill = engine::CreateUIRect("fill", object);
    // Pinned to the left edge at full track height and with no width; the slider gets the
    // rectangle through fillRect in order to size it.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    fill->sizeDelta = {0, 0};
    Skin(fill->gameObject(), "settings/slider_fill")->raycastTarget = false;
    slider->fillRect = fill;

    // Scaled from the track's height, so a track 28 high gets a handle of 44.8 that stands 8.4 out
    // above and below.
    const float knob = size.y * 1.6f;
    engine::RectTransform* handle = engine::CreateUIRect("handle", object);
    handle->anchorMin = {0, 0.5f};
    handle->anchorMax = {0, 0.5f};
    handle->sizeDelta = {knob, knob};
    // Presses on the handle pass through to the track, whose object holds the Slider, so the whole
    // control responds as one.
    Skin(handle->gameObject(), "settings/slider_handle")->raycastTarget = false;
    slider->handleRect = handle;
    slider->targetGraphic = handle->gameObject()->GetComponent<engine::Image>();
    return slider;
}

engine::InputField* TextField(const std::string& name, GameObject* parent,
                              const std::string& placeholder, engine::Vector2 position,
                              engine::Vector2 size) {
    GameObject* object = CentredBox(name, parent, position, size);
    Skin(object, "settings/input_frame");
    auto* field = object->AddComponent<engine::InputField>();
    // Leaves 30 free on the left and right for the frame; the height is not reduced.
    const engine::Vector2 inner{size.x - 60, size.y};
    // Meant for one line: a field 80 high gets 33, cut down from 33.6. Fields with several lines
    // must replace this size, since it grows with the height.
    const int fontSize = static_cast<int>(size.y * 0.42f);
    field->textComponent =
        LineAtCentre("text", object, "", fontSize, engine::TextAnchor::MiddleLeft, {0, 0}, inner);
    // Shares the box, font size and alignment of the text, so the hint and the typed words line
    // up.
    field->placeholder =
        LineAtCentre("placeholder", object, placeholder, fontSize, engine::TextAnchor::MiddleLeft,
                     {0, 0}, inner, palette::kInk.WithAlpha(0.72f));
    return field;
}

GameObject* Modal(const std::string& name, GameObject* parent, float width, float height,
                  const std::string& title, GameObject** card) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->StretchToParent();
    GameObject* modal = rect->gameObject();
    // Fill creates areas that ignore the pointer. Turning that on makes the backdrop catch presses
    // beside the card, so they do not reach the screen underneath. It is created before the card
    // so that the card lies over it.
    Fill("backdrop", modal, palette::kBackdrop)->raycastTarget = true;
    *card = Card("card", modal, width, height, title);
    // The root is returned for showing, hiding and adding components, while content belongs on the
    // card. The card pointer is written without a check, so callers must pass a valid address.
    return modal;
}

}  // namespace scenes::parts
