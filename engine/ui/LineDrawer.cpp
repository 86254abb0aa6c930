/*
 * Draws each segment as its own filled quad, widened by half the thickness on both sides and then
 * mapped to the screen.
 */
#include "engine/ui/LineDrawer.h"

namespace engine {

void LineDrawer::Draw(DrawContext& context, const Affine2& toScreen, float alpha) {
    const Color tinted = DrawColor(alpha);
    if (points.size() < 2 || tinted.a <= 0.0f || thickness <= 0.0f) return;
    const std::size_t segments = loop ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 from = points[i];
        const Vector2 to = points[(i + 1) % points.size()];
        const Vector2 along = to - from;
        const float length = along.magnitude();
        // Repeated points would divide by zero below.
        if (length <= 0.0f) continue;
        // From (0, 0) to (10, 0) with thickness 2, side is (0, 1), so the quad spans y from -1 to
        // 1.
        const Vector2 side = Vector2{-along.y, along.x} * (thickness / 2 / length);
        ScreenQuad quad;
        quad.corner[0] = toScreen.Apply(from - side);
        quad.corner[1] = toScreen.Apply(to - side);
        quad.corner[2] = toScreen.Apply(to + side);
        quad.corner[3] = toScreen.Apply(from + side);
        context.FillQuad(quad, tinted);
    }
}

}  // namespace engine
