#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace engine {

// The box of a screen object, placed inside its parent's box: anchors are fractions
// of the parent box (y-up), the pivot is a fraction of this box, anchoredPosition moves the pivot
// from the anchor point, sizeDelta is the size beyond the anchors' span. Units are canvas units;
// the canvas scaler maps them to pixels.
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees, counter-clockwise

    // This box in its own space (origin at the pivot).
    Rect rect() const;
    // The box's edges relative to the anchors (offsetMin / offsetMax).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Shorthands of common placements.
    // Covers the parent completely: anchors (0, 0)-(1, 1), zero offsets.
    void StretchToParent();
    // Fixed size at one anchor point of the parent, pivot there too.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // Map from this box's own space to screen pixels (y-up); identity-like when not under a
    // canvas.
    Affine2 localToScreen() const;
    // Axis-aligned screen bounds and centre of the box, in pixels (y-up).
    Rect screenRect() const;
    Vector2 screenCenter() const;

    // The parent's box, or null when the parent has none (then this is a root of a layer).
    RectTransform* parentRect() const;
    // Map from the parent's space to this box's space.
    Affine2 localToParent() const;
};

}  // namespace engine
