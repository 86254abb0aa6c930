#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace game {

// A panel that the phone's back button (Escape on a desktop) closes. It sits on the panel's
// root object; `close` does what the panel's own close control does.
class BackKeyClosable : public engine::Behaviour {
  public:
    std::function<void()> close;

    // Marks `panel` as closed by the back button through `close`.
    static void Mark(engine::GameObject* panel, std::function<void()> close);
    // The same through a click on the panel's close button (its sound and all).
    static void Mark(engine::GameObject* panel, engine::Button* closeButton);
};

// The back button of one screen: a press closes the topmost panel shown (the one drawn last);
// with no panel shown it runs `onNothingOpen`, which does nothing unless the screen says so (the
// stall and the home stay as they are; the menu asks before quitting). One per scene, on any
// object of it; it answers while the game is paused.
class BackKey : public engine::Behaviour {
  public:
    std::function<void()> onNothingOpen;

    // The panel a press would close now, or null.
    static BackKeyClosable* TopmostShown();

  protected:
    void Update() override;
};

}  // namespace game
