#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

// The day and night colour grade of a background picture through its material's
// "_Brightness", "_Saturation" and "_Temperature"; D and N switch it (N wins in one frame).
// A background without a material gets one of its own.
class BackgroundEffect : public engine::Behaviour {
  public:
    engine::Image* background = nullptr;

    void SetDay();
    void SetNight();

  protected:
    void Update() override;

  private:
    void Grade(float brightness, float saturation, float temperature);
};

}  // namespace game
