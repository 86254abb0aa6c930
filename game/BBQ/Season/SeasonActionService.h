#pragma once

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/BBQ/Season/SeasonManager.h"

namespace game {

// Announces the arm animation of each shake; the stall screen's arm area shows it. Several may
// run at once.
class SeasonActionService : public engine::Service<SeasonActionService> {
  public:
    // Raised once per shake to show; GetShakingSeason() names its seasoning while it is raised.
    engine::Notification OnShake;

    // Without a seasoning, or with no screen listening to show it: a warning and no animation.
    void Play(const SeasonItemPtr& seasonItem);
    const SeasonItemPtr& GetShakingSeason() const { return shaking_; }

  protected:
    void Awake() override { ClaimInstance(); }

  private:
    SeasonItemPtr shaking_;
};

}  // namespace game
