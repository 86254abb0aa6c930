#pragma once

#include <functional>

#include "engine/ui/Geometry.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic as its layer draws it.
struct DrawnGraphic {
    Graphic* graphic;
    Affine2 toScreen;  // its box's space to pixels
    float alpha;       // product of the opacity groups above it
    bool raycastable;  // no group above it lets the pointer through
};

// Lays out the layer's layout groups, then visits its shown graphics in drawing order (parents
// before children, siblings in order); nested layers are left to their own walk.
void WalkLayer(Canvas* layer, const std::function<void(const DrawnGraphic&)>& visit);

}  // namespace engine
