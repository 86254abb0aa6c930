#pragma once

#include "engine/core/Service.h"

namespace game {

// Shows and hides the gift-code panel for screen controls outside the settings panel. The
// latest one created is Instance.
class UIManager : public engine::LatestInstance<UIManager> {
  public:
    engine::GameObject* redeemCodePanel = nullptr;

    void OpenRedeemPanel();
    void CloseRedeemPanel();

  protected:
    void Awake() override { ClaimLatest(); }
};

}  // namespace game
