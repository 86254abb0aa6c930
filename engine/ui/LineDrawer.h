#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A polyline of `thickness` canvas units through points of the box's own space (origin at the
// pivot); `loop` closes it. It lets the pointer through unless raycastTarget is set again.
class LineDrawer : public Graphic {
  public:
    LineDrawer() { raycastTarget = false; }

    std::vector<Vector2> points;
    float thickness = 2.0f;
    bool loop = false;

    void Draw(DrawContext& context, const Affine2& toScreen, float alpha) override;
};

}  // namespace engine
