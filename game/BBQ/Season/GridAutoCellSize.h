#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GridLayoutGroup;
}

namespace game {

// Sizes a grid's cells so `column` of them fill its width, each 1.7 times as tall as wide (the
// bottle row). Done once, when created.
class GridAutoCellSize : public engine::Behaviour {
  public:
    static constexpr float kHeightPerWidth = 1.7f;

    engine::GridLayoutGroup* grid = nullptr;
    int column = 8;

  protected:
    void Awake() override;
};

}  // namespace game
