#pragma once

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/BBQ/Fire/CoalData.h"
#include "game/Common/Player/Enums.h"

namespace game {

// The coal in the grill and the fire it makes. Pieces are moved one at a time from the
// inventory into the grill and burn away in every scene, on scaled time, for as long as the
// application runs. Not saved: a new start of the application begins with an empty grill.
class CoalManager : public engine::Service<CoalManager> {
  public:
    // Raised after every change of currentCoalCount.
    engine::Notification OnCoalChanged;
    CoalData coalData;
    // Time gathered towards burning the next piece. It is not reset when coal is added or the
    // level changes: time gathered at one level counts at the next.
    float coalConsumeTimer = 0.0f;

    // Coal pieces in the inventory, over all lots.
    int GetTotalCoalNum() const;
    // One piece from the inventory into the grill, for one point of stamina. False, with
    // nothing changed, on a full grill (silently) or without coal in stock.
    bool AddCoal();

    // By filling, with fire.json's shares (70 % and 30 % shipped): at least highFilling High,
    // at least mediumFilling Medium, any coal Low.
    FireLevel GetFireLevel() const;
    float GetFirePercent() const;
    // Seconds one piece lasts at the current level; 9999 without fire.
    float GetConsumeNeedTime() const;
    // Burning, once per frame.
    void TickAutoConsumeCoal();

  protected:
    // Takes the grill's size and the persist times from fire.json.
    void Awake() override;
    // The grill starts empty on the service's first frame.
    void Start() override;
    void Update() override;
};

}  // namespace game
