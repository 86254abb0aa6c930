/*
 * Supplies the geometry and colour helpers that graphics share when they draw themselves or are
 * tested against the pointer.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

ScreenQuad QuadOf(const Affine2& m, const Rect& r) {
    ScreenQuad q;
    q.corner[0] = m.Apply({r.x, r.y});
    q.corner[1] = m.Apply({r.x + r.width, r.y});
    q.corner[2] = m.Apply({r.x + r.width, r.y + r.height});
    q.corner[3] = m.Apply({r.x, r.y + r.height});
    return q;
}

int RasterSize(float pixels) {
    // A runaway scale or a NaN size must not reach the int conversion, which would overflow.
    constexpr float kLargest = 65536.0f;
    // Written as a negation so that NaN, which fails every ordering comparison, also ends here.
    if (!(pixels > 1.0f)) return 1;
    // The small subtraction absorbs rounding noise: 64.005 stays 64 instead of moving up to 72.
    const int n = static_cast<int>(std::ceil(std::min(pixels, kLargest) - 0.01f));
    if (n <= 64) return n;
    const int step = n <= 256 ? 8 : n <= 1024 ? 16 : 32;
    // Rounds up to a multiple of the step: 100 has step 8 and becomes 104.
    return (n + step - 1) / step * step;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

bool Graphic::HitTest(Vector2 screenPoint, const Affine2& toScreen) const {
    const RectTransform* rt = rectTransform();
    Affine2 inverse;
    if (!rt || !toScreen.Invert(inverse)) return false;
    // The point is brought back into the box's own space, so a rotated box still needs only an
    // axis-aligned test.
    return rt->rect().Contains(inverse.Apply(screenPoint));
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color * controlTint_;
    c.a *= alpha;
    return c;
}

}  // namespace engine
