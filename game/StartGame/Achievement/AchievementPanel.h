#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Every achievement: reached ones on the left, open ones on the right, and the count.
class AchievementPanel : public engine::Behaviour {
  public:
    engine::Button* returnBtn = nullptr;
    engine::Text* countText = nullptr;
    engine::GameObject* leftRoot = nullptr;
    engine::GameObject* rightRoot = nullptr;
    engine::GameObject* leftEmptyText = nullptr;  // shown while nothing is reached
    ScreenTemplate itemPrefab;                    // one entry, carrying an AchievementItemUI

    void Refresh();
    void Close();

  protected:
    void Awake() override;
    // Refreshed on each showing: a day advance may have reached new entries meanwhile.
    void OnEnable() override { Refresh(); }
};

}  // namespace game
