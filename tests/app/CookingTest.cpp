// The careful player's grilling against a simulated grill: the scores grow as the stall's do,
// the labels redraw once a second (and at once after a turn), and the bot looks every three
// frames. Whatever the food and the fire, the first skewer must be served inside its window.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/Cooking.h"

namespace {

using autoplay::CarefulMove;
using autoplay::DonenessWindow;
using autoplay::GrillMove;
using autoplay::SkewerWatch;

struct Food {
    const char* name;
    DonenessWindow window;
    float nearFire;
    float farFire;
};

// The shipped foods' windows and fire multipliers.
const std::vector<Food> kFoods{
    {"garlic chives", {60, 110}, 3.0f, 1.0f}, {"chicken wings", {70, 115}, 3.0f, 1.0f},
    {"pork belly", {85, 125}, 3.0f, 1.0f},    {"lobster", {100, 140}, 3.5f, 1.0f},
    {"wagyu", {115, 150}, 4.0f, 1.0f},        {"king crab", {130, 160}, 4.0f, 1.5f},
};

class SimulatedSkewer {
  public:
    SimulatedSkewer(const Food& food, float firePoints, int redrawPhase)
        : food_(food), points_(firePoints), sinceRedraw_(redrawPhase / 60.0f) {}

    void Frame() {
        const float dt = 1.0f / 60.0f;
        float& fire = frontOnFire_ ? front_ : back_;
        float& up = frontOnFire_ ? back_ : front_;
        fire += points_ * food_.nearFire * dt;
        up += points_ * food_.farFire * dt;
        sinceRedraw_ += dt;
        if (sinceRedraw_ >= 1.0f) Redraw();
    }
    void Turn() {
        frontOnFire_ = !frontOnFire_;
        Redraw();
    }
    float shownFront() const { return shownFront_; }
    float shownBack() const { return shownBack_; }
    bool Within(float score) const {
        return score >= food_.window.cookedMax && score < food_.window.burnedMin;
    }
    bool Done() const { return Within(front_) && Within(back_); }
    std::string Scores() const {
        return "front " + std::to_string(front_) + ", back " + std::to_string(back_);
    }

  private:
    void Redraw() {
        sinceRedraw_ = 0;
        shownFront_ = std::round(front_);
        shownBack_ = std::round(back_);
    }

    Food food_;
    float points_;
    float front_ = 0, back_ = 0;
    bool frontOnFire_ = true;
    float shownFront_ = 0, shownBack_ = 0;
    float sinceRedraw_;
};

struct Outcome {
    bool served = false;
    bool done = false;
    int turns = 0;
    std::string scores;
};

Outcome GrillCarefully(const Food& food, float firePoints, int redrawPhase) {
    SimulatedSkewer skewer(food, firePoints, redrawPhase);
    SkewerWatch watch;
    watch.Laid();
    Outcome outcome;
    for (long long frame = 0; frame < 60 * 600; ++frame) {
        skewer.Frame();
        if (frame % 3 != 0) continue;
        watch.Saw(skewer.shownFront(), skewer.shownBack(), frame);
        const GrillMove move = CarefulMove(food.window, watch.View(frame));
        if (move == GrillMove::Flip) {
            skewer.Turn();
            watch.Turned();
            ++outcome.turns;
        } else if (move == GrillMove::Serve) {
            outcome.served = true;
            break;
        }
    }
    outcome.done = skewer.Done();
    outcome.scores = skewer.Scores();
    return outcome;
}

// Columns: fire level's points per second; the turns a skewer may take at most.
struct Fire {
    const char* name;
    float points;
    int maxTurns;
};

TEST(CarefulGrilling, ServesEveryFoodInsideItsWindowAtLowAndMediumFire) {
    for (const Fire& fire : {Fire{"low", 1.0f, 1}, Fire{"medium", 3.0f, 1}}) {
        for (const Food& food : kFoods) {
            for (int phase = 0; phase < 60; phase += 7) {
                const Outcome outcome = GrillCarefully(food, fire.points, phase);
                SCOPED_TRACE(std::string(food.name) + " at " + fire.name + " fire, redraw phase " +
                             std::to_string(phase));
                EXPECT_TRUE(outcome.served);
                EXPECT_TRUE(outcome.done) << outcome.scores;
                EXPECT_LE(outcome.turns, fire.maxTurns);
            }
        }
    }
}

TEST(CarefulGrilling, SavesASideAboutToBurnBeforeTheOtherIsDone) {
    // The side on the coals is close to burning while the other is far from done: turn.
    autoplay::SkewerView skewer{{105, 9, 0.5f}, {40, 3, 0.5f}, 1};
    EXPECT_EQ(CarefulMove({70, 115}, skewer), GrillMove::Flip);
    // The same, but the side facing up is done: serve rather than burn it.
    skewer.facingUp = {80, 3, 0.5f};
    EXPECT_EQ(CarefulMove({70, 115}, skewer), GrillMove::Serve);
    // Unless the seasoning is still coming: turn and wait for it.
    skewer.seasoned = false;
    EXPECT_EQ(CarefulMove({70, 115}, skewer), GrillMove::Flip);
}

TEST(CarefulGrilling, ADoneSkewerWaitsForItsSeasoning) {
    autoplay::SkewerView skewer{{90, 9, 0.2f}, {85, 3, 0.2f}, 1, false};
    EXPECT_EQ(CarefulMove({70, 115}, skewer), GrillMove::Wait);
    skewer.seasoned = true;
    EXPECT_EQ(CarefulMove({70, 115}, skewer), GrillMove::Serve);
}

}  // namespace
