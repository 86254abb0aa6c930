#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Season/SeasonManager.h"

namespace game {

// What the arm area asks of an arm animation object made from its templates: play a shake of
// a seasoning, or the flip. The object removes itself when done.
class SeasonArmAnimation : public engine::Behaviour {
  public:
    virtual void Play(const SeasonItemPtr& seasonItem) = 0;
    virtual void Play() = 0;
};

}  // namespace game
