#pragma once

#include "engine/core/Routine.h"
#include "engine/data/PictureRef.h"
#include "engine/input/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BBQ/Season/SeasonArmAnimation.h"

namespace game {

// One swing of the arm over the grill, on scaled time: in, a pause with the seasoning falling,
// out, then the object removes itself. About 0.45 s with the defaults. The seasoning itself is
// recorded on the skewers when the shake starts, not when the arm arrives.
class SeasonActionUI : public SeasonArmAnimation {
  public:
    engine::Image* armImage = nullptr;
    engine::Image* spoonImage = nullptr;
    // Where the falling seasoning shows; inside this object, so it goes with it.
    engine::GameObject* effectRoot = nullptr;
    engine::Vector2 startPos;               // resting, off the grill
    engine::Vector2 targetPos{0.0f, 0.0f};  // over the grill
    float moveInTime = 0.15f;
    float stayTime = 0.15f;
    float moveOutTime = 0.15f;
    engine::RectTransform* armRect = nullptr;  // taken from armImage when created
    engine::PictureRef flipOverArm;            // the arm of the flip

    // A shake of the seasoning; without one the object just goes.
    void Play(const SeasonItemPtr& seasonItem) override;
    // The flip: the flip arm, the spoon as the template shows it, nothing falls.
    void Play() override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine PlayRoutine(SeasonItemPtr seasonItem);
    // Moves the arm once per frame from the frame it starts; a duration of 0 or less leaves it
    // at `from`.
    engine::Routine MoveArm(engine::Vector2 from, engine::Vector2 to, float duration);
    void PutArm(engine::Vector2 position);
};

}  // namespace game
