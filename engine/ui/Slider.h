#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider from left
// to right. fillRect grows from the left to the value; handleRect sits at the value.
class Slider : public Selectable {
  public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    // The track with the knob and half a knob around it, wherever the knob stands.
    Rect ReachBox() const override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  protected:
    void Update() override;

  private:
    float Clamped(float value) const;
    void FollowPointer(const PointerEventData& data);
    void ShowValue();
    float value_ = 0.0f;
};

}  // namespace engine
