/*
 * Builds flat-coloured cards, labels, pictures, buttons and sounds out of engine components. Small
 * helpers place a rect or add one graphic, and Card, WideButton and Modal combine them into larger
 * pieces. Pointer handling is decided here too: decoration lets presses through, while card
 * frames, button images and modal backdrops take them. Child names such as "headerBand" and
 * "label" are used for later lookups, so they have to stay the same on both sides.
 */
#include "scenes/shared/ViewParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Audio/ClipLibrary.h"

namespace scenes::parts {

using engine::GameObject;

namespace {
constexpr float kFrame = 6.0f;
constexpr int kTitleSize = 36;
}  // namespace

void AtTopLeft(engine::RectTransform* rect, float x, float y, float width, float height) {
    // The UI's y axis points up, so the downward distance is negated: y = 76 becomes -76 from the
    // parent's top edge.
    rect->Place({0.0f, 1.0f}, {x, -y}, {width, height});
}

void AtCentre(engine::RectTransform* rect, float width, float height, engine::Vector2 offset) {
    rect->Place({0.5f, 0.5f}, offset, {width, height});
}

engine::Image* Backing(GameObject* object, engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Image* Fill(const std::string& name, GameObject* parent, engine::Color color) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->StretchToParent();
    return Backing(rect->gameObject(), color);
}

// With an empty name only the Image component is switched off; the object itself stays active.
engine::Image* Picture(const std::string& name, GameObject* parent, const std::string& artName) {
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
    auto* label = engine::CreateUIObject(name, parent)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    label->raycastTarget = false;
    return label;
}

engine::Text* LabelAt(const std::string& name, GameObject* parent, const std::string& text,
                      int fontSize, engine::Color color, float x, float y, float width,
                      float height, engine::TextAnchor alignment, bool bold) {
    engine::Text* label = Label(name, parent, text, fontSize, color, alignment, bold);
    AtTopLeft(label->rectTransform(), x, y, width, height);
    return label;
}

// The source gets its clip but is neither started nor set to loop here; that is left to the
// caller.
engine::AudioSource* Sound(const std::string& name, GameObject* parent, const std::string& recipe) {
    auto* source = engine::CreateUIObject(name, parent)->AddComponent<engine::AudioSource>();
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
    // The wood colour fills the whole card, and the cream layer, pulled in by kFrame on all four
    // sides, leaves a 6 unit border of it visible.
    frame->color = palette::kWood;
    engine::Image* inside = Fill("cardInside", card, palette::kCream);
    inside->rectTransform()->SetOffsetMin({kFrame, kFrame});
    inside->rectTransform()->SetOffsetMax({-kFrame, -kFrame});
    engine::RectTransform* band = engine::CreateUIRect("headerBand", card);
    // The band starts inside the frame and ends exactly at kHeaderHeight: 6 + (68 - 6) = 68. On a
    // card 480 wide it measures 468 by 62, and the title inside it keeps 24 units free at both
    // ends.
    AtTopLeft(band, kFrame, kFrame, width - 2 * kFrame, kHeaderHeight - kFrame);
    Backing(band->gameObject(), palette::kLantern);
    engine::Text* label = Label(titleName, band->gameObject(), title, kTitleSize, palette::kCream,
                                engine::TextAnchor::MiddleLeft, true);
    label->rectTransform()->StretchToParent();
    label->rectTransform()->SetOffsetMin({24.0f, 0.0f});
    label->rectTransform()->SetOffsetMax({-24.0f, 0.0f});
    return card;
}

// Follows the path Card builds, from the card to "headerBand" to the title label. A null card or a
// missing child at either step gives null, so callers have to check the result. A card built with
// its own titleName needs the same name here.
engine::Text* CardTitle(GameObject* card, const std::string& titleName) {
    GameObject* band = card ? card->FindChild("headerBand") : nullptr;
    GameObject* label = band ? band->FindChild(titleName) : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Button* WideButton(const std::string& name, GameObject* parent, const std::string& label) {
    GameObject* object = engine::CreateUIObject(name, parent);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("stall/button_wide");
    auto* button = object->AddComponent<engine::Button>();
    // The label covers the button but does not take the pointer, so presses reach the image on the
    // button's object.
    engine::Text* text =
        Label("label", object, label, 34, palette::kCream, engine::TextAnchor::MiddleCenter, true);
    text->rectTransform()->StretchToParent();
    return button;
}

GameObject* Modal(const std::string& name, GameObject* parent, float width, float height,
                  const std::string& title, GameObject** card) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->StretchToParent();
    GameObject* modal = rect->gameObject();
    // Fill makes an image that ignores the pointer, so this one is switched on again to stop
    // presses beside the card. It is created before the card and therefore lies behind it. `card`
    // is written without a check and must not be null.
    Fill("backdrop", modal, palette::kBackdrop)->raycastTarget = true;
    *card = Card("card", modal, width, height, title);
    return modal;
}

}  // namespace scenes::parts
