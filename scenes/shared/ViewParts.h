#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class InputField;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

// The pieces the view templates of every screen are made of, in one flat night-market look: warm
// cream cards in dark wood frames, lantern-red header bands, dark ink text, amber and lantern-red
// capsule buttons.
namespace scenes::parts {

namespace palette {
inline constexpr engine::Color kWood = engine::Color::FromBytes(0x5a, 0x35, 0x20);
inline constexpr engine::Color kCream = engine::Color::FromBytes(0xfb, 0xee, 0xd3);
inline constexpr engine::Color kCreamDeep = engine::Color::FromBytes(0xf1, 0xdc, 0xb2);
inline constexpr engine::Color kLantern = engine::Color::FromBytes(0xc8, 0x37, 0x2d);
// The lantern red darkened for text on the cream cards.
inline constexpr engine::Color kLanternInk = engine::Color::FromBytes(0xa8, 0x28, 0x1f);
inline constexpr engine::Color kWarmYellow = engine::Color::FromBytes(0xff, 0xcf, 0x5a);
inline constexpr engine::Color kAmber = engine::Color::FromBytes(0xf0, 0xa0, 0x30);
inline constexpr engine::Color kCharcoal = engine::Color::FromBytes(0x2b, 0x2b, 0x30);
inline constexpr engine::Color kInk = engine::Color::FromBytes(0x3a, 0x24, 0x16);
inline constexpr engine::Color kInkSoft = engine::Color::FromBytes(0x7a, 0x5a, 0x40);
inline constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
}  // namespace palette

// Height of a card's header band and the smallest side of anything the player presses.
inline constexpr float kHeaderHeight = 68.0f;
inline constexpr float kTouchSize = 96.0f;

// Type sizes of the panels: a line of the body, a button's label, a line of small print.
inline constexpr int kBodySize = 34;
inline constexpr int kButtonSize = 34;
inline constexpr int kSmallSize = 32;

// The stall owner facing the viewer, head and shoulders: the player wherever it talks.
inline constexpr const char* kPlayerPortrait = "player/portrait";

// A box with its top-left corner at (x, y) below the parent's top-left corner.
void AtTopLeft(engine::RectTransform* rect, float x, float y, float width, float height);
// A box of that size centred on the parent, moved by `offset`.
void AtCentre(engine::RectTransform* rect, float width, float height,
              engine::Vector2 offset = {0.0f, 0.0f});

// A flat colour on `object` itself, behind its children; it does not take the pointer.
engine::Image* Backing(engine::GameObject* object, engine::Color color);
// A flat colour covering its parent; it does not take the pointer.
engine::Image* Fill(const std::string& name, engine::GameObject* parent, engine::Color color);
// A picture (aspect kept) that does not take the pointer; place it afterwards. Without an art
// name it starts hidden, for views that fill it in.
engine::Image* Picture(const std::string& name, engine::GameObject* parent,
                       const std::string& artName);
// A label that does not take the pointer; place it afterwards. Wraps to its box.
engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    int fontSize, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
                    bool bold = false);

// The same, with its top-left corner at (x, y) below the parent's top-left corner.
engine::Text* LabelAt(const std::string& name, engine::GameObject* parent, const std::string& text,
                      int fontSize, engine::Color color, float x, float y, float width,
                      float height, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
                      bool bold = false);

// A one-line label of that size centred on the parent, moved by `position`: it runs past its
// box rather than wrapping.
engine::Text* LineAtCentre(const std::string& name, engine::GameObject* parent,
                           const std::string& text, int fontSize, engine::TextAnchor alignment,
                           engine::Vector2 position, engine::Vector2 size,
                           engine::Color color = palette::kInk);

// A player of the clip library's `recipe` on an object of its own under `parent`.
engine::AudioSource* Sound(const std::string& name, engine::GameObject* parent,
                           const std::string& recipe);

// A framed card of that size under `parent` with a header band titled `title` (its label is
// named `titleName`). Children go under the returned object; y = kHeaderHeight is the first
// free line.
engine::GameObject* Card(const std::string& name, engine::GameObject* parent, float width,
                         float height, const std::string& title,
                         const std::string& titleName = "titleLabel");
// The label in a card's header band.
engine::Text* CardTitle(engine::GameObject* card, const std::string& titleName = "titleLabel");

// A red capsule button with a label; place it afterwards (at least kTouchSize high).
engine::Button* WideButton(const std::string& name, engine::GameObject* parent,
                           const std::string& label);

// A capsule button of that size centred on the parent, moved by `position`, with a centred
// label; `art` is "settings/button_amber" or "..._red".
engine::Button* TextButton(const std::string& name, engine::GameObject* parent,
                           const std::string& text, const std::string& art,
                           engine::Vector2 position, engine::Vector2 size);
// The 关闭 button at the middle of the card's bottom edge.
engine::Button* CloseButton(engine::GameObject* card);
// A 0..1 slider centred on the parent, moved by `position`: track, fill growing from the left,
// round handle.
engine::Slider* VolumeSlider(const std::string& name, engine::GameObject* parent,
                             engine::Vector2 position, engine::Vector2 size);
// A one-line field centred on the parent, moved by `position`, with a grey placeholder.
engine::InputField* TextField(const std::string& name, engine::GameObject* parent,
                              const std::string& placeholder, engine::Vector2 position,
                              engine::Vector2 size);

// A view that covers its parent: a dimmed backdrop that catches stray presses, and a card of
// that size in the middle (returned through `card`).
engine::GameObject* Modal(const std::string& name, engine::GameObject* parent, float width,
                          float height, const std::string& title, engine::GameObject** card);

}  // namespace scenes::parts
