#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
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
    engine::Color goodColor{1.0f, 1.0f, 1.0f, 1.0f};
    // A light red: pure red is too dark to read on the stall's dark band.
    engine::Color badColor{1.0f, 0.45f, 0.4f, 1.0f};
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
