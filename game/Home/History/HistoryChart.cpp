/*
 * Draws a simple chart out of UI objects and reports which slot was tapped. Awake makes the
 * clickable background and the highlight band, which last as long as the chart, while bars, lines,
 * dots and labels go under a container that Begin replaces. Begin must therefore come before any
 * drawing call, and its slot count sets the widths used for bars, the highlight and taps. A tap is
 * only passed to onPick; the highlight moves when the owner calls Mark.
 */
#include "game/Home/History/HistoryChart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineDrawer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"

namespace game {

namespace {

constexpr engine::Color kMarkColor = engine::Color::FromBytes(0xff, 0xcf, 0x5a, 0x90);

// Places a box given in units up from the parent's bottom-left corner.
void PlaceFromBottomLeft(engine::RectTransform* rect, engine::Rect box) {
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = {box.x, box.y};
    rect->sizeDelta = {box.width, box.height};
}

}  // namespace

void HistoryChart::Awake() {
    // The chart's box takes the pointer; what is drawn on it lets it through.
    gameObject()->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
    // The band hangs on the chart itself, not on `drawn_`, so Begin can hide it without having to
    // make it again. Mark uses it unchecked, so Awake must have run before Begin or Mark.
    mark_ = engine::CreateUIObject("pickedDay", gameObject());
    auto* band = mark_->AddComponent<engine::Image>();
    band->color = kMarkColor;
    band->raycastTarget = false;
    mark_->SetActive(false);
}

void HistoryChart::Begin(int slots) {
    if (drawn_) {
        // Gone from queries at once; destroyed at the frame's end.
        drawn_->SetActive(false);
        engine::GameObject::Destroy(drawn_);
    }
    // A fresh container for each drawing: everything Child creates hangs under it and goes when it
    // is destroyed.
    drawn_ = engine::CreateUIObject("drawn", gameObject());
    drawn_->GetComponent<engine::RectTransform>()->StretchToParent();
    slots_ = std::max(0, slots);
    // A slot picked earlier may stand for another day in the new drawing, so the highlight is
    // cleared. This follows the new slot count because Mark reads it.
    Mark(-1);
}

float HistoryChart::Width() const {
    return gameObject()->GetComponent<engine::RectTransform>()->rect().width;
}

float HistoryChart::Height() const {
    return gameObject()->GetComponent<engine::RectTransform>()->rect().height;
}

// Without slots the whole width counts as one, which avoids dividing by zero.
float HistoryChart::SlotWidth() const {
    return slots_ > 0 ? Width() / static_cast<float>(slots_) : Width();
}

// In a chart 700 wide with 7 slots, slot 2 runs from 200 to 300 and its centre is 250.
float HistoryChart::SlotCentre(int slot) const {
    return (static_cast<float>(slot) + 0.5f) * SlotWidth();
}

engine::RectTransform* HistoryChart::Child(const std::string& name, engine::Rect box) {
    engine::RectTransform* rect = engine::CreateUIRect(name, drawn_);
    PlaceFromBottomLeft(rect, box);
    return rect;
}

void HistoryChart::Box(const std::string& name, engine::Rect box, engine::Color color) {
    auto* image = Child(name, box)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
}

void HistoryChart::Bar(const std::string& name, int slot, float from, float to, engine::Color color,
                       float share) {
    const float width = SlotWidth() * share;
    // A day of nothing still shows where its bar stands.
    const float height = std::max(2.0f, std::fabs(to - from));
    // The lower of the two ends becomes the bottom, so a bar from 200 to 150 is a box at 150 with
    // height 50.
    Box(name, {SlotCentre(slot) - width / 2, std::min(from, to), width, height}, color);
}

void HistoryChart::Line(const std::string& name, std::vector<engine::Vector2> points,
                        engine::Color color, float thickness) {
    auto* line =
        Child(name, {0, 0, Width(), Height()})->gameObject()->AddComponent<engine::LineDrawer>();
    // The line's points are in its box's own space, whose origin is its pivot: the corner.
    line->points = std::move(points);
    line->color = color;
    line->thickness = thickness;
}

// `at` is the centre: a dot of size 14 at (100, 50) is a box whose corner is (93, 43).
void HistoryChart::Dot(const std::string& name, engine::Vector2 at, engine::Color color,
                       float size) {
    Box(name, {at.x - size / 2, at.y - size / 2, size, size}, color);
}

void HistoryChart::Label(const std::string& name, const std::string& text, engine::Rect box,
                         int fontSize, engine::Color color, engine::TextAnchor alignment) {
    auto* label = Child(name, box)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Text wider than its box runs on instead of wrapping.
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    label->raycastTarget = false;
}

// Any slot outside the current range hides the band, not just -1.
void HistoryChart::Mark(int slot) {
    mark_->SetActive(slot >= 0 && slot < slots_);
    if (!mark_->activeSelf()) return;
    const float width = SlotWidth();
    PlaceFromBottomLeft(mark_->GetComponent<engine::RectTransform>(),
                        {static_cast<float>(slot) * width, 0, width, Height()});
}

void HistoryChart::OnPointerClick(const engine::PointerEventData& event) {
    if (slots_ <= 0 || !onPick) return;
    // The pointer's position is compared with the screen rectangle, not with the chart's own
    // units, which may be scaled differently. Dividing by the width gives a fraction that holds in
    // both.
    const engine::Rect box = gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    if (box.width <= 0) return;
    const float fraction = (event.position.x - box.x) / box.width;
    // Halfway across 7 slots gives 3.5, so slot 3. A tap right on the far edge gives 7, which the
    // clamp brings back to 6.
    onPick(std::clamp(static_cast<int>(fraction * static_cast<float>(slots_)), 0, slots_ - 1));
}

}  // namespace game
