#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Vector2.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The rules of the game on pages, with previous, next and close buttons. Closing flies the
// panel up and to the right while it shrinks, on unscaled time, so it also closes while the
// game is paused. While it is first shown no customers come.
class TutorialPager : public engine::Behaviour {
  public:
    std::vector<engine::GameObject*> pages;  // in reading order
    engine::Button* leftBtn = nullptr;
    engine::Button* rightBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    // The part that moves and shrinks; the pager's own box when not set.
    engine::RectTransform* panelRoot = nullptr;
    float closeDuration = 0.35f;
    engine::Vector2 flyTarget{600.0f, 400.0f};
    int index = 0;
    bool closing = false;
    engine::Vector2 originPos;
    engine::Vector2 originScale{1.0f, 1.0f};

    void Open();
    // Lets customers come again and plays the closing animation (once, however often pressed).
    void Close();
    void Left();
    void Right();
    // Shows the page at i clamped to the pages, and the buttons that make sense there.
    void ShowPage(int i);
    void ResetPanel();

  protected:
    // Takes the panel's resting place and wires the buttons.
    void Awake() override;
    // The first showing holds the customers back until the player closes it.
    void Start() override;
    void OnEnable() override { ResetPanel(); }

  private:
    engine::Routine CloseAnimation();
};

}  // namespace game
