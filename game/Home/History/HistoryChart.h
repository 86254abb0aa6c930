#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Geometry.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// A chart of one value a day, drawn with the game's own pictures, lines and labels inside its
// box: `slots` days side by side from the left, y in units up from the box's bottom. A tap
// anywhere on it picks the day under the pointer.
class HistoryChart : public engine::Behaviour, public engine::PointerHandler {
  public:
    // The day tapped, by slot from 0.
    std::function<void(int)> onPick;

    // Removes what was drawn and divides the width into `slots` days.
    void Begin(int slots);
    float Width() const;
    float Height() const;
    float SlotCentre(int slot) const;
    float SlotWidth() const;

    // A bar of the day from `from` to `to` (either way up), `share` of the slot wide.
    void Bar(const std::string& name, int slot, float from, float to, engine::Color color,
             float share = 0.6f);
    // A box in units of the chart.
    void Box(const std::string& name, engine::Rect box, engine::Color color);
    void Line(const std::string& name, std::vector<engine::Vector2> points, engine::Color color,
              float thickness);
    void Dot(const std::string& name, engine::Vector2 at, engine::Color color, float size);
    // A label in a box of the chart's units; it may stand outside the chart.
    void Label(const std::string& name, const std::string& text, engine::Rect box, int fontSize,
               engine::Color color, engine::TextAnchor alignment);
    // Shows the picked day's band behind the drawing; -1 hides it.
    void Mark(int slot);

    void OnPointerClick(const engine::PointerEventData& event) override;

  protected:
    void Awake() override;

  private:
    engine::RectTransform* Child(const std::string& name, engine::Rect box);

    engine::GameObject* drawn_ = nullptr;
    engine::GameObject* mark_ = nullptr;
    int slots_ = 0;
};

}  // namespace game
