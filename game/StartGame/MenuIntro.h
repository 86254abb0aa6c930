#pragma once

namespace game {

// The main menu's entrance: each button slides in from the left, growing to full size, over a
// third of a second, each one a little after the one above it; the sign, level at first, is
// set swinging as the menu opens, swings ever less and comes to hang level again.
struct MenuIntro {
    static constexpr float kSlideDistance = 600.0f;
    static constexpr float kStartScale = 0.8f;
    static constexpr float kStagger = 0.12f;
    static constexpr float kSlideSpeed = 3.0f;  // of the slide per second

    // 1 - (1 - x)^3: fast at first, settling gently.
    static float EaseOutCubic(float x);
    // How far button `index` has come (eased, 0..1) `introTimer` seconds into the intro.
    static float Progress(float introTimer, int index);

    static constexpr float kSignTilt = 2.5f;       // degrees: how far the fading swing would reach
    static constexpr float kSignSwingRate = 4.0f;  // radians per second
    static constexpr float kSignSwingTime = 2.4f;  // seconds until it hangs still
    // The sign's tilt in degrees `seconds` after the menu opened: exactly 0 at first (a level
    // quad is a plain copy for the software renderer) and from kSignSwingTime on, so a menu
    // left alone draws the same frame again and again.
    static float SignTilt(float seconds);
};

}  // namespace game
