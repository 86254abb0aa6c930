#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Button;
}

namespace game {

// The tasks at home: the first four open ones. Showing the panel hands in the income tasks
// already reached; while shown it follows every logged operation.
class TaskPanel : public engine::Behaviour {
  public:
    engine::GameObject* content = nullptr;
    ScreenTemplate itemPrefab;  // one row, carrying a TaskItem
    engine::Button* closeButton = nullptr;
    engine::GameObject* emptyText = nullptr;  // shown when every task is done

    void Refresh();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<engine::GameObject*> rows_;
};

}  // namespace game
