#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Cusumer/Remark/ReviewScroll.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The review scrolling across the stall screen after a serve: white when good, red when bad.
// Hidden while idle; one review at a time, a new one replaces the running one at once.
class ReviewBarrageUI : public engine::Behaviour {
  public:
    engine::Text* reviewText = nullptr;
    engine::RectTransform* rect = nullptr;  // the part that moves; shown while scrolling
    // startX, endX, posY and speed (units per second) of the line.
    ReviewScroll scroll;

    void Play(const std::string& content, bool isGood);
    bool IsScrolling() const { return IsRunning(running_); }

  private:
    // Once per frame from the frame of Play, on scaled time: frozen while the game is paused.
    engine::Routine Scroll();
    void SetShown(bool shown);

    engine::RoutineHandle running_;
};

}  // namespace game
