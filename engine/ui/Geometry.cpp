/*
 * Derives the fractions from the enum's order, three anchors per row from the top: LowerLeft is 6
 * and gives {0, 0}.
 */
#include "engine/ui/Geometry.h"

namespace engine {

Vector2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) / 2.0f, 1.0f - static_cast<float>(i / 3) / 2.0f};
}

}  // namespace engine
