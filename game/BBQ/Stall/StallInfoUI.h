#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The stall's coal in stock (the inventory, not what burns in the grill).
class StallInfoUI : public engine::Behaviour {
  public:
    engine::Button* closeButton = nullptr;
    engine::Text* coalCount = nullptr;  // "碳: 12"

    void OpenPanel();
    void ClosePanel();

  protected:
    // Hides the panel and wires its close button.
    void Awake() override;
};

}  // namespace game
