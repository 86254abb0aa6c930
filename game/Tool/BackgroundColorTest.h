#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Image;
}

namespace game {

// Tints a background for trying the day and night looks: night on start, D for day, N for
// night (N wins when both come in one frame). Each switch is written to the debug log.
class BackgroundColorTest : public engine::Behaviour {
  public:
    engine::Image* background = nullptr;
    engine::Color nightColor = engine::Color::red();
    engine::Color dayColor = engine::Color::blue();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
