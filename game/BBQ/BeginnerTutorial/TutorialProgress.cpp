/*
 * Turns the live stall into a small value snapshot and judges a tutorial step by comparing two of
 * them. BeginStep stores the step with its starting snapshot, and Observe and LostSkewer then test
 * later snapshots against them. Neither changes the step itself: the caller acts on the answer and
 * calls BeginStep again.
 */
#include "game/BBQ/BeginnerTutorial/TutorialProgress.h"

#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
// A seasoning that was never applied has no entry and counts as 0.
int CountOf(const GrillFoodRuntime& skewer, SeasonType type) {
    for (const GrillSeasonData& season : skewer.seasonDatas)
        if (season.seasonType == type) return season.count;
    return 0;
}

// Compares enum values, so it depends on the steps from BrushOil to Serve staying consecutive in
// TutorialStep.
bool NeedsSkewer(TutorialStep step) {
    const int n = static_cast<int>(step);
    return n >= static_cast<int>(TutorialStep::BrushOil) &&
           n <= static_cast<int>(TutorialStep::Serve);
}
}  // namespace

StallSnapshot StallSnapshot::Read() {
    StallSnapshot s;
    if (const CoalManager* coal = FindService<CoalManager>())
        s.coalInGrill = coal->coalData.currentCoalCount;
    const GrillManager* grill = FindService<GrillManager>();
    // With an empty grill the coal count read above is still returned, which is what AddCoal
    // needs.
    if (!grill || grill->grillFoods.empty()) return s;
    const GrillFoodPtr& first = grill->grillFoods.front();
    if (!first) return s;
    s.hasSkewer = true;
    s.frontFacingFire = first->frontFacingFire;
    s.oil = CountOf(*first, SeasonType::Oil);
    s.cumin = CountOf(*first, SeasonType::Cumin);
    s.chili = CountOf(*first, SeasonType::RedChiliPowder);
    s.sesame = CountOf(*first, SeasonType::Sesame);
    s.cookedEnough = first->IsCookedEnough();
    return s;
}

void TutorialProgress::BeginStep(TutorialStep step, const StallSnapshot& now) {
    step_ = step;
    atStart_ = now;
}

bool TutorialProgress::Observe(const StallSnapshot& now) {
    // Coal at 5 that burns down to 3 lowers the mark to 3, so adding one piece (4) completes the
    // step although 4 is less than 5.
    if (now.coalInGrill < atStart_.coalInGrill) atStart_.coalInGrill = now.coalInGrill;
    switch (step_) {
        case TutorialStep::AddCoal:
            return now.coalInGrill > atStart_.coalInGrill;
        case TutorialStep::UpGrill:
            return now.hasSkewer;
        case TutorialStep::BrushOil:
            return now.hasSkewer && now.oil > 0;
        case TutorialStep::SeasonCumin:
            return now.hasSkewer && now.cumin > 0;
        case TutorialStep::SeasonChili:
            return now.hasSkewer && now.chili > 0;
        case TutorialStep::SeasonSesame:
            return now.hasSkewer && now.sesame > 0;
        case TutorialStep::FlipMeat:
            // Either side may start towards the fire; only a change since the step began counts.
            return now.hasSkewer && now.frontFacingFire != atStart_.frontFacingFire;
        case TutorialStep::WaitCook:
            return now.hasSkewer && now.cookedEnough;
        case TutorialStep::Serve:
            // Needs a skewer in the starting snapshot, so a grill that was already empty does not
            // pass for a serve.
            return atStart_.hasSkewer && !now.hasSkewer;
        default:
            return false;
    }
}

bool TutorialProgress::LostSkewer(const StallSnapshot& now) const {
    // Serving empties the grill too: that is the last step's success, not a loss.
    return NeedsSkewer(step_) && step_ != TutorialStep::Serve && !now.hasSkewer;
}

}  // namespace game
