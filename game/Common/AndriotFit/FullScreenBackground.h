#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

namespace game {

// Stretches its object's picture over the whole parent, distorted rather than letterboxed, so
// a background fills a screen of any shape. Fits itself when created.
class FullScreenBackground : public engine::Behaviour {
  public:
    engine::RectTransform* rect = nullptr;

    void Fit();

  protected:
    void Awake() override;
};

}  // namespace game
