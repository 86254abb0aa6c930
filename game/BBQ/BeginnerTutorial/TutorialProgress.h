#pragma once

#include "game/Common/Player/Enums.h"

namespace game {

// What the tutorial looks at on the stall to tell that a step was done: the coal in the grill
// and the first skewer on it.
struct StallSnapshot {
    int coalInGrill = 0;
    bool hasSkewer = false;
    bool frontFacingFire = true;
    int oil = 0;
    int cumin = 0;
    int chili = 0;
    int sesame = 0;
    bool cookedEnough = false;

    // From the live grill and coal; an empty snapshot while they are missing.
    static StallSnapshot Read();
};

// Decides, from two looks at the stall, whether the step in progress is done. A step is done
// by what it changes (more coal, a flipped skewer, a seasoning on it), so it also moves on when
// the stall's controls do not ask the tutorial's gates.
class TutorialProgress {
  public:
    // Remembers the stall as the step begins.
    void BeginStep(TutorialStep step, const StallSnapshot& now);
    TutorialStep step() const { return step_; }
    // Whether the step is done by now. Coal burning away meanwhile lowers the mark the added
    // coal is measured from.
    bool Observe(const StallSnapshot& now);
    // The grill was emptied while a step needs the skewer (too little stock, a discard): the
    // tour goes back to putting one on.
    bool LostSkewer(const StallSnapshot& now) const;

  private:
    TutorialStep step_ = TutorialStep::None;
    StallSnapshot atStart_;
};

}  // namespace game
