/*
 * Turns anchors, pivot and sizes into boxes and maps to screen pixels. Nothing is cached: rect()
 * and the two maps work from the current fields on each call and climb the parents until a layer
 * canvas or an object without a parent box ends the walk. rect() and localToParent() both go
 * through PlaceOn, so a box's size and position agree on the safe area and on backdrop growth. A
 * layer canvas ignores its own anchors and takes the whole screen, with its origin at the centre.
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

// Covers its parent exactly, unmoved and unturned.
bool StretchesOverParent(const RectTransform& box) {
    // Scale and rotation count too: a box with full anchors that is scaled or turned is not
    // treated as covering its parent.
    return box.anchorMin == Vector2{0, 0} && box.anchorMax == Vector2{1, 1} &&
           box.sizeDelta == Vector2{0, 0} && box.anchoredPosition == Vector2{0, 0} &&
           box.localScale == Vector2{1, 1} && box.localRotation == 0.0f;
}

// The layer canvas whose whole screen `box` covers (the canvas itself, or a box stretched over
// one that does), or null.
const Canvas* ScreenCoveredBy(const RectTransform& box) {
    if (const Canvas* layer = LayerCanvasOn(box.gameObject())) return layer;
    const RectTransform* parent = box.parentRect();
    return parent && StretchesOverParent(box) ? ScreenCoveredBy(*parent) : nullptr;
}

// How `child` sits on `parent` where the screen has a safe area. A child of a box covering the
// screen is anchored in the part of it inside that area, unless it covers the screen too or is
// a backdrop (a box at least as large as the reference layout): a backdrop is anchored in the
// whole screen, grown where it would not cover it.
struct Placement {
    // anchorBox is the part of the parent, in the parent's space, that the anchors are fractions
    // of; growth multiplies both size and anchoredPosition.
    Rect anchorBox;
    float growth = 1.0f;
};

Placement PlaceOn(const RectTransform& parent, const RectTransform& child) {
    const Rect box = parent.rect();
    const ScreenInsets& insets = Screen::safeInsets();
    if (insets.none() || StretchesOverParent(child)) return {box};
    const Canvas* layer = ScreenCoveredBy(parent);
    if (!layer) return {box};
    const float s = layer->scaleFactor();
    const auto* scaler = layer->gameObject()->GetComponent<CanvasScaler>();
    const Vector2 reference = scaler ? scaler->referenceResolution : Vector2{};
    // Only a box with a single anchor point can be a backdrop, as its sizeDelta is then its full
    // size.
    if (child.anchorMin == child.anchorMax && reference.x > 0 && reference.y > 0 &&
        child.sizeDelta.x >= reference.x && child.sizeDelta.y >= reference.y) {
        // One factor for both axes keeps the proportions: a 1920x1080 backdrop on a screen of
        // 2340x1080 canvas units grows by 2340 / 1920 = 1.21875.
        const Vector2 screen = Screen::size() / s;
        return {box, std::max({1.0f, screen.x / child.sizeDelta.x, screen.y / child.sizeDelta.y})};
    }
    // Dividing by s turns the insets into canvas units. With a box from x = -500, 1000 wide,
    // insets 60 left and 40 right and s = 2, the area starts at -470 and is 950 wide.
    return {{box.x + insets.left / s, box.y + insets.bottom / s,
             std::max(0.0f, box.width - (insets.left + insets.right) / s),
             std::max(0.0f, box.height - (insets.top + insets.bottom) / s)}};
}

}  // namespace

// Looks only at the direct parent object: one without a RectTransform ends the chain, even if
// boxes exist further up.
RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size;
    Vector2 p = pivot;
    if (const Canvas* layer = LayerCanvasOn(gameObject())) {
        size = Screen::size() / layer->scaleFactor();
        p = {0.5f, 0.5f};
    } else {
        const RectTransform* parent = parentRect();
        const Placement on = parent ? PlaceOn(*parent, *this) : Placement{};
        size = (Vector2::Scale(anchorMax - anchorMin, on.anchorBox.size()) + sizeDelta) * on.growth;
    }
    // The origin is the pivot, so a 200x100 box with pivot (0, 0.5) gives x = 0, y = -50.
    return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

// Takes points of this box's space to the parent's space: scaled first, then turned, both about
// the pivot, then moved.
Affine2 RectTransform::localToParent() const {
    const RectTransform* parent = parentRect();
    const Placement on = parent ? PlaceOn(*parent, *this) : Placement{};
    const Rect& parentBox = on.anchorBox;
    // Between spread anchors the pivot picks the reference point: anchors 0 and 1 with pivot 0.5
    // give the middle of the parent.
    const Vector2 anchorPoint = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    const Vector2 reference = parentBox.min() + Vector2::Scale(parentBox.size(), anchorPoint);
    return Affine2::Translate(reference + anchoredPosition * on.growth) *
           Affine2::Rotate(localRotation) * Affine2::Scale(localScale);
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
    // All four corners are needed because the box may be turned: 100x20 at 90 degrees and scale 1
    // has bounds of 20x100.
    const Vector2 corners[] = {m.Apply(box.min()), m.Apply({box.x + box.width, box.y}),
                               m.Apply(box.max()), m.Apply({box.x, box.y + box.height})};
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

// Moves the lower left edges and leaves offsetMax alone. With size 100, pivot 0.5 and position 0,
// changing -50 to -30 gives size 80 and position 10, so the upper edge stays at 50.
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

// Leaves pivot, scale and rotation as they are, so a scaled or turned box still does not pass
// StretchesOverParent.
void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// The anchor doubles as the pivot: anchor (1, 1) with position (-10, -10) puts the box 10 units
// inside the parent's top right corner.
void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace engine
