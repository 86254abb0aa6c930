#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

// The pieces the settings, gift-code and support panels are made of, in the look of every other
// panel (ViewParts: a cream card in a wood frame under a lantern-red header band, dark ink, the
// same type sizes), with amber and lantern-red capsule buttons. Positions are reference canvas
// units from the parent's centre.
namespace scenes::settings_ui {

inline constexpr engine::Color kInk{0.25f, 0.16f, 0.1f, 1.0f};
inline constexpr engine::Color kCream{1.0f, 0.96f, 0.86f, 1.0f};
// Type sizes of the panels: a line of the body, a button's label, a line of small print.
inline constexpr int kBodySize = 34;
inline constexpr int kButtonSize = 34;
inline constexpr int kSmallSize = 32;

// A panel named `name` over the whole parent (a dim backdrop that keeps clicks from the screen
// below) with a card of `size` in the middle, titled in its header band; returns the card.
engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          const std::string& title);
engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    int fontSize, engine::TextAnchor alignment, engine::Vector2 position,
                    engine::Vector2 size, engine::Color color = kInk);
// A capsule button with a centred label; `art` is "settings/button_amber" or "..._red".
engine::Button* TextButton(const std::string& name, engine::GameObject* parent,
                           const std::string& text, const std::string& art,
                           engine::Vector2 position, engine::Vector2 size);
// The 关闭 button at the middle of the card's bottom edge, as the other panels have it.
engine::Button* CloseButton(engine::GameObject* card);
// A 0..1 slider: track, fill growing from the left, round handle.
engine::Slider* VolumeSlider(const std::string& name, engine::GameObject* parent,
                             engine::Vector2 position, engine::Vector2 size);
// A one-line field with a grey placeholder.
engine::InputField* TextField(const std::string& name, engine::GameObject* parent,
                              const std::string& placeholder, engine::Vector2 position,
                              engine::Vector2 size);

}  // namespace scenes::settings_ui
