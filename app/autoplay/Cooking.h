#pragma once

#include <optional>
#include <string>

namespace autoplay {

// A food's target window as the cook book shows it ("70-115"): a side is done from
// `cookedMax` and burned from `burnedMin`.
struct DonenessWindow {
    float cookedMax = 0;
    float burnedMin = 0;
};
std::optional<DonenessWindow> ParseWindow(const std::string& text);

// One side of the first skewer as its label shows it. Labels redraw about once a second, so
// the bot adds what the side has gained since, at the rate it saw last.
struct SideView {
    float shown = 0;
    float perSecond = 0;
    float secondsSinceShown = 0;
    float Estimate() const { return shown + perSecond * secondsSinceShown; }
};

struct SkewerView {
    SideView onFire;
    SideView facingUp;
    int flips = 0;
    bool seasoned = true;  // every shake the order asks for has landed on it
};

// Follows the first skewer's two labels from one look to the next and keeps track of the side
// on the coals, which no label shows.
class SkewerWatch {
  public:
    // A skewer freshly laid, its front on the coals.
    void Laid();
    // The skewers are drawn afresh after a turn: both labels are read again before a rate.
    void Turned();
    // The labels as read at `frame` (60 a second).
    void Saw(float front, float back, long long frame);
    SkewerView View(long long frame) const;

  private:
    struct Side {
        float shown = -1;  // -1: not read since the skewer was laid or turned
        long long shownAt = 0;
    };
    void Follow(Side& side, float shown, long long frame, float& perSecond);
    SideView ViewOf(const Side& side, float perSecond, long long frame) const;

    Side front_, back_;
    float fireRate_ = 0, upRate_ = 0;
    bool frontOnFire_ = true;
    int flips_ = 0;
};

enum class GrillMove { Wait, Flip, Serve };

// Both sides end in the window together: turn once when the two sides add up to the window's
// middle (each side then gains on the coals what the other gained above them, and both meet
// at the middle), serve when both labels are done and the seasoning is on, and turn again
// only to save a side about to burn.

GrillMove CarefulMove(const DonenessWindow& window, const SkewerView& skewer);

// Turns once when the side on the coals shows done, then serves as soon as the other side is
// within `impatience` points of done (a negative impatience waits past it).
GrillMove CarelessMove(const DonenessWindow& window, const SkewerView& skewer, float impatience);

}  // namespace autoplay
