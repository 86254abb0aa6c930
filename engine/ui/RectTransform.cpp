/*
 * Computes boxes and transforms on demand by walking up the parents; nothing is cached, so a
 * changed field takes effect at the next call. The walk ends at a layer canvas, whose box is the
 * whole screen in canvas units, or at an object whose parent has no box. Sizes come from rect(),
 * positions from localToParent(), and the screen functions combine the two.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/input/Device.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

const Canvas* LayerCanvasOn(const GameObject* object) {
    const Canvas* canvas = object->GetComponent<Canvas>();
    return canvas && canvas->isLayer() ? canvas : nullptr;
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size;
    Vector2 p = pivot;
    if (const Canvas* layer = LayerCanvasOn(gameObject())) {
        // A layer's own anchors, pivot and sizeDelta are ignored: it fills the screen around its
        // centre.
        size = Screen::size() / layer->scaleFactor();
        p = {0.5f, 0.5f};
    } else {
        const RectTransform* parent = parentRect();
        const Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
        size = Vector2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
    }
    return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

Affine2 RectTransform::localToParent() const {
    const RectTransform* parent = parentRect();
    const Rect parentBox = parent ? parent->rect() : Rect{};
    // Where the anchors span a range, the pivot picks the point in it: anchors 0 to 1 with pivot
    // 0.25 give 0.25 of the parent.
    const Vector2 anchorPoint = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    const Vector2 reference = parentBox.min() + Vector2::Scale(parentBox.size(), anchorPoint);
    // Applied right to left: scale and rotation act around the pivot before the move into the
    // parent's space.
    return Affine2::Translate(reference + anchoredPosition) * Affine2::Rotate(localRotation) *
           Affine2::Scale(localScale);
}

Affine2 RectTransform::localToScreen() const {
    if (const Canvas* layer = LayerCanvasOn(gameObject())) {
        const float s = layer->scaleFactor();
        return Affine2::Translate(Screen::size() / 2) * Affine2::Scale({s, s});
    }
    const RectTransform* parent = parentRect();
    return parent ? parent->localToScreen() * localToParent() : localToParent();
}

Rect RectTransform::screenRect() const {
    const Rect box = rect();
    const Affine2 m = localToScreen();
    const Vector2 corners[] = {m.Apply(box.min()), m.Apply({box.x + box.width, box.y}),
                               m.Apply(box.max()), m.Apply({box.x, box.y + box.height})};
    // Rotation can make any corner the extreme one, so all four are compared.
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::screenCenter() const {
    return localToScreen().Apply(rect().center());
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot);
}

// Moves the lower-left edges and keeps offsetMax. With pivot 0.5, size 100 and position 0, setting
// -50 to -30 is a change of 20: size 80, position 10, and the far edge stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    sizeDelta = sizeDelta - change;
    anchoredPosition = anchoredPosition + Vector2::Scale(change, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta = sizeDelta + change;
    anchoredPosition = anchoredPosition + Vector2::Scale(change, pivot);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// Sharing one value for anchor and pivot makes position (0, 0) sit flush: (1, 1) puts the box in
// the parent's top-right corner.
void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace engine
