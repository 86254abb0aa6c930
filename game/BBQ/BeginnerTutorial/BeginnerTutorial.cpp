/*
 * Walks a new player through a first order and reports where to point and what to say.
 * BeginTutorial decides whether the tour runs and sets the first step, NextStep moves it on, and
 * the getters look up currentStep in kGuides. isBeginner gates them all: with it off, seasoning is
 * unrestricted and the target and tip are empty.
 */
#include "game/BBQ/BeginnerTutorial/BeginnerTutorial.h"

#include <array>

#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

struct StepGuide {
    const char* arrowTarget;  // name of the stall element to point at
    const char* hint;
};

// Indexed by TutorialStep.
constexpr std::array<StepGuide, 11> kGuides{{
    {"", ""},
    {"AddCoalButton", "点击【添加碳】添加木炭。"},
    {"RightBottomMeat", "点击右下角肉串，把它放到烤架上。"},
    {"BrushOilButton", "烧烤前先刷油，点击【刷油】。"},
    {"CuminJar", "点击【孜然】进行调味。"},
    {"ChiliJar", "再点击【辣椒粉】。"},
    {"SesameJar", "最后点击【芝麻】。"},
    {"GrillMeat", "当颜色变深时，点击肉串翻面。"},
    {"GrillCenter", "等待烤熟，不要烤焦。"},
    {"CookedMeat", "点击烤好的肉串交给顾客。"},
    {"", "教程结束，开始正式营业！"},
}};

int StepNumber(TutorialStep step) {
    return static_cast<int>(step);
}

// The guide of a step in 1..10 (a stored value may be anything).
const StepGuide* GuideOf(TutorialStep step) {
    // A value such as 0 or 11 gives null, so kGuides is not read out of bounds and the getters
    // answer with an empty string.
    const int n = StepNumber(step);
    if (n < StepNumber(TutorialStep::AddCoal) || n > StepNumber(TutorialStep::Finish))
        return nullptr;
    return &kGuides[static_cast<std::size_t>(n)];
}

}  // namespace

// Having no store counts as being a beginner. A businessDay of 0 gives true, 1 gives false.
bool BeginnerTutorial::GetIsBeginner() {
    const UserDataManager* store = FindService<UserDataManager>();
    return !store || store->GetUserData().businessDay <= 0;
}

std::vector<OrderRequest> BeginnerTutorial::TourRequests() {
    return {{SeasonType::Oil, RequestLevel::Normal},
            {SeasonType::Cumin, RequestLevel::Normal},
            {SeasonType::RedChiliPowder, RequestLevel::Normal},
            {SeasonType::Sesame, RequestLevel::Normal}};
}

void BeginnerTutorial::BeginTutorial() {
    isBeginner = GetIsBeginner();
    currentStep = isBeginner ? TutorialStep::AddCoal : TutorialStep::None;
}

void BeginnerTutorial::NextStep() {
    // The last move is the one out of Serve; later calls change nothing.
    if (!isBeginner || StepNumber(currentStep) > StepNumber(TutorialStep::Serve)) return;
    currentStep = static_cast<TutorialStep>(StepNumber(currentStep) + 1);
}

// Restarts the tour for a beginner and otherwise leaves the state as it is; the returned customer
// is null either way.
std::shared_ptr<CustomerRuntime> BeginnerTutorial::beginnerTutorial() {
    if (GetIsBeginner()) {
        isBeginner = true;
        currentStep = TutorialStep::AddCoal;
    }
    return nullptr;
}

// While the tour runs, a step accepts at most one season id: at SeasonChili 1 passes, 0 and 2 do
// not.
bool BeginnerTutorial::isClickSeason(int seasonId) const {
    if (!isBeginner) return true;
    switch (currentStep) {
        case TutorialStep::SeasonCumin:
            return seasonId == 0;
        case TutorialStep::SeasonChili:
            return seasonId == 1;
        case TutorialStep::SeasonSesame:
            return seasonId == 2;
        default:
            return false;
    }
}

std::string BeginnerTutorial::GetArrowTargetName() const {
    const StepGuide* guide = isBeginner ? GuideOf(currentStep) : nullptr;
    return guide ? guide->arrowTarget : "";
}

std::string BeginnerTutorial::GetStepTip() const {
    const StepGuide* guide = isBeginner ? GuideOf(currentStep) : nullptr;
    return guide ? guide->hint : "";
}

}  // namespace game
