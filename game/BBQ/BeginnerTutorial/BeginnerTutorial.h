#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Common/Player/Enums.h"
#include "game/Common/Player/Records.h"

namespace game {

struct CustomerRuntime;

// The first business day's guided grilling: add coal, put the skewer on the grill, brush oil,
// season three times, flip, wait, serve. It knows each step's hint and the stall element to
// point at, and offers gates saying whether an action is the expected one; a player past the
// first day passes every gate.
class BeginnerTutorial : public engine::Behaviour {
  public:
    bool isBeginner = true;
    TutorialStep currentStep = TutorialStep::None;

    // True without a loaded record, or before the first business day has ended.
    static bool GetIsBeginner();
    // A beginner starts at AddCoal; anyone else gets no steps.
    void BeginTutorial();
    // One step on for a beginner, stopping at Finish.
    void NextStep();
    void SetStep(TutorialStep step) { currentStep = step; }
    // Starts again from AddCoal for a beginner. No tutorial customer is made: customers come
    // from the customer flow, so this always gives none.
    std::shared_ptr<CustomerRuntime> beginnerTutorial();
    // The wishes of a beginner's first order: the seasonings the steps shake (oil, cumin, chili,
    // sesame), once each, so that following the steps makes a perfect serve.
    static std::vector<OrderRequest> TourRequests();

    // Gates of the stall's controls.
    bool isAddCoal() const { return Gate(TutorialStep::AddCoal); }
    bool isUpGrill() const { return Gate(TutorialStep::UpGrill); }
    bool isBrushOil() const { return Gate(TutorialStep::BrushOil); }
    bool isFlipMeat() const { return Gate(TutorialStep::FlipMeat); }
    // seasonId 0, 1, 2: the cumin, chili and sesame jars, in the tutorial's order.
    bool isClickSeason(int seasonId) const;

    // Empty for a non-beginner and outside the steps that point somewhere or say something.
    std::string GetArrowTargetName() const;
    std::string GetStepTip() const;
    bool IsTutorialFinished() const { return currentStep == TutorialStep::Finish || !isBeginner; }

  private:
    bool Gate(TutorialStep step) const { return !isBeginner || currentStep == step; }
};

}  // namespace game
