#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Button;
}

namespace game {

// The foods the market offers, each with its target score window. Built once, on the panel's
// first frame, so a good unlocked later shows up when the stall is entered again.
class CookBookPanel : public engine::Behaviour {
  public:
    engine::GameObject* contentRoot = nullptr;
    // One entry, carrying a FoodItemDataUI.
    ScreenTemplate itemPrefab;
    engine::Button* closeButton = nullptr;

    void Refresh();
    void CloseCookBookPanel();

  protected:
    void Awake() override;
    void Start() override { Refresh(); }
};

}  // namespace game
