#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace game {

// Thin separator lines for lists: an image of `color` drawn at opacity `alpha` (the colour's own
// alpha is ignored), sized width x height in canvas units, placed under `parent`.
class UILineTool {
  public:
    static engine::GameObject* CreateHorizontalLine(engine::GameObject* parent, float width,
                                                    float height, engine::Color color, float alpha);
    static engine::GameObject* CreateVerticalLine(engine::GameObject* parent, float width,
                                                  float height, engine::Color color, float alpha);
};

}  // namespace game
