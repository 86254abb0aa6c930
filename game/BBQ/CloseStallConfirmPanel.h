#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Asks before the stall closes early, with the dishes still in stock and those the night throws
// away. The stall wires its buttons and keeps the evening paused while it is open.
class CloseStallConfirmPanel : public engine::Behaviour {
  public:
    engine::Text* questionText = nullptr;
    engine::Text* leftoverText = nullptr;
    engine::Button* confirmButton = nullptr;  // 收摊
    engine::Button* cancelButton = nullptr;   // 继续营业

    // Fills the stock lines from the record and shows the panel.
    void Show();
    void Hide();
};

}  // namespace game
