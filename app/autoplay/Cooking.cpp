/*
 * Decides when to turn or serve a skewer from labels that lag behind the food. SkewerWatch turns
 * successive readings into a rate for each side, and the move functions weigh that view against
 * the window from ParseWindow. Laid must start each skewer and Turned must follow each flip, or
 * readings are credited to the wrong side.
 */
#include "app/autoplay/Cooking.h"

#include <algorithm>
#include <cstdio>

namespace autoplay {

namespace {
// A label shows its score rounded; one point above the bound is done for sure.
constexpr float kRounding = 1.0f;
// How far ahead the bot looks for a side about to burn: a label's second of lag and a little.
constexpr float kLookAheadSeconds = 1.25f;
// A label older than this is stale for a reason the rate does not know (a fire gone out).
constexpr float kLabelLagCap = 1.2f;
constexpr float kFramesPerSecond = 60.0f;
}  // namespace

std::optional<DonenessWindow> ParseWindow(const std::string& text) {
    DonenessWindow window;
    char rest = 0;
    // The extra %c must find nothing: "70-115" converts 2 fields, while "70-115x" converts 3 and
    // is refused.
    if (std::sscanf(text.c_str(), "%f-%f%c", &window.cookedMax, &window.burnedMin, &rest) != 2)
        return std::nullopt;
    if (window.cookedMax < 0 || window.burnedMin <= window.cookedMax) return std::nullopt;
    return window;
}

void SkewerWatch::Laid() {
    *this = SkewerWatch{};
}

// Drops the readings but keeps both rates, which belong to the place on or above the coals and not
// to a side.
void SkewerWatch::Turned() {
    frontOnFire_ = !frontOnFire_;
    ++flips_;
    front_ = back_ = Side{};
}

void SkewerWatch::Saw(float front, float back, long long frame) {
    Follow(frontOnFire_ ? front_ : back_, frontOnFire_ ? front : back, frame, fireRate_);
    Follow(frontOnFire_ ? back_ : front_, frontOnFire_ ? back : front, frame, upRate_);
}

void SkewerWatch::Follow(Side& side, float shown, long long frame, float& perSecond) {
    // An unchanged label keeps its old frame, so the rate spans the time between two changes: 40
    // to 43 over 60 frames is 3 points a second.
    if (side.shown == shown) return;
    if (side.shown >= 0 && frame > side.shownAt)
        perSecond =
            (shown - side.shown) * kFramesPerSecond / static_cast<float>(frame - side.shownAt);
    side.shown = shown;
    side.shownAt = frame;
}

SideView SkewerWatch::ViewOf(const Side& side, float perSecond, long long frame) const {
    const float since = static_cast<float>(frame - side.shownAt) / kFramesPerSecond;
    return {side.shown, perSecond, std::min(since, kLabelLagCap)};
}

SkewerView SkewerWatch::View(long long frame) const {
    const Side& fire = frontOnFire_ ? front_ : back_;
    const Side& up = frontOnFire_ ? back_ : front_;
    return {ViewOf(fire, fireRate_, frame), ViewOf(up, upRate_, frame), flips_};
}

GrillMove CarefulMove(const DonenessWindow& window, const SkewerView& skewer) {
    const float done = window.cookedMax + kRounding;
    const bool fireSideDone = skewer.onFire.shown >= done;
    const bool upSideDone = skewer.facingUp.shown >= done;
    if (fireSideDone && upSideDone && skewer.seasoned) return GrillMove::Serve;

    const float fire = skewer.onFire.Estimate();
    // For 70-115 and 4 points a second this is 115 - 1 - 5 = 109.
    const float burnsAt =
        window.burnedMin - kRounding - skewer.onFire.perSecond * kLookAheadSeconds;
    if (fire >= burnsAt) return upSideDone && skewer.seasoned ? GrillMove::Serve : GrillMove::Flip;

    const float middle = (window.cookedMax + window.burnedMin) / 2;
    // For 70-115 the middle is 92.5, so estimates of 60 and 33 call for the turn.
    if (skewer.flips == 0 && fire + skewer.facingUp.Estimate() >= middle) return GrillMove::Flip;
    return GrillMove::Wait;
}

// Reads the labels without estimating and ignores seasoning. After the turn, onFire is the second
// side: with done at 70 and an impatience of 10 it serves at 60.
GrillMove CarelessMove(const DonenessWindow& window, const SkewerView& skewer, float impatience) {
    if (skewer.flips == 0)
        return skewer.onFire.shown >= window.cookedMax ? GrillMove::Flip : GrillMove::Wait;
    return skewer.onFire.shown >= window.cookedMax - impatience ? GrillMove::Serve
                                                                : GrillMove::Wait;
}

}  // namespace autoplay
