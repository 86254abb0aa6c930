#pragma once

namespace game {

// The main menu's entrance: each button slides in from the left, growing to full size, over a
// third of a second, each one a little after the one above it.
struct MenuIntro {
    static constexpr float kSlideDistance = 600.0f;
    static constexpr float kStartScale = 0.8f;
    static constexpr float kStagger = 0.12f;
    static constexpr float kSlideSpeed = 3.0f;  // of the slide per second

    // 1 - (1 - x)^3: fast at first, settling gently.
    static float EaseOutCubic(float x);
    // How far button `index` has come (eased, 0..1) `introTimer` seconds into the intro.
    static float Progress(float introTimer, int index);
};

}  // namespace game
