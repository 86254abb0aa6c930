/*
 * Keeps a value in range and shows it by moving anchors. Pointer input becomes a fraction of the
 * track and goes through SetValue, which raises the event; Update repeats ShowValue, so direct
 * changes to the limits show too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The limits may be given in reverse, but std::clamp needs them in order; NaN and infinities
    // become the lower one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float next = Clamped(v);
    // Compared after clamping and rounding: with whole numbers from 0 to 10, going from 3 to 3.4
    // raises nothing.
    if (next == value_) return;
    SetValueWithoutNotify(next);
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    ShowValue();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::FollowPointer(const PointerEventData& data) {
    const auto* rt = gameObject()->GetComponent<RectTransform>();
    Affine2 inverse;
    // A map that cannot be inverted leaves the value alone.
    if (!IsInteractable() || !rt || !rt->localToScreen().Invert(inverse)) return;
    const Rect box = rt->rect();
    if (box.width <= 0) return;
    // With box.x = -100 and width 200, a press at local x = 50 gives 0.75.
    SetNormalizedValue((inverse.Apply(data.position).x - box.x) / box.width);
}

Rect Slider::ReachBox() const {
    Rect box = Selectable::ReachBox();
    if (!handleRect) return box;
    const Rect knob = handleRect->screenRect();
    const float left = std::min(box.x, knob.x - knob.width / 2);
    const float bottom = std::min(box.y, knob.y - knob.height / 2);
    // The knob's right edge plus half its width.
    const float right = std::max(box.x + box.width, knob.x + knob.width * 1.5f);
    const float top = std::max(box.y + box.height, knob.y + knob.height * 1.5f);
    return {left, bottom, right - left, top - bottom};
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    FollowPointer(data);
}

void Slider::Update() {
    Selectable::Update();
    ShowValue();
}

void Slider::ShowValue() {
    const float n = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = n;
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = n;
}

}  // namespace engine
