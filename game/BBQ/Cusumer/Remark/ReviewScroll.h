#pragma once

namespace game {

// The motion of the scrolling review: it starts at startX and moves toward endX at `speed` units
// per second until it reaches it, where it disappears. It comes in from the right, so a
// sentence's beginning shows first. Kept apart from the view so the rule runs without a screen.
class ReviewScroll {
  public:
    float startX = 900.0f;
    float endX = -900.0f;
    float posY = 0.0f;
    float speed = 300.0f;

    // A new review starts over from startX, whatever was scrolling.
    void Begin() {
        x_ = startX;
        running_ = true;
    }
    // One frame of scaled time; false (and stopped) once the review has reached endX.
    bool Advance(float deltaTime) {
        if (!running_) return false;
        const float direction = endX >= startX ? 1.0f : -1.0f;
        if ((endX - x_) * direction > 0.0f) {
            x_ += direction * speed * deltaTime;
            return true;
        }
        running_ = false;
        return false;
    }
    float x() const { return x_; }
    bool running() const { return running_; }

  private:
    float x_ = 900.0f;
    bool running_ = false;
};

}  // namespace game
