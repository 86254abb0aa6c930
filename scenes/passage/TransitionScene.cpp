/*
 * Builds the screen on which a figure crosses a street between two places. The canvas holds the
 * street picture, a stage of fixed size and a caption band, and a SceneTransitionPanel receives
 * all three together with the passage settings. The figure is not made here: the panel gets
 * BuildPassageFigure as a function to call. That function attaches one looping animation state,
 * which lifts the body and runs a routine to change its picture.
 */
#include "scenes/passage/TransitionScene.h"

#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/SceneTransition/SceneTransitionPanel.h"
#include "game/Root/Catalogues.h"
#include "scenes/shared/ExpandingCanvas.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using namespace parts;

namespace {

constexpr float kFigureWidth = 560.0f;
constexpr float kFigureHeight = 480.0f;
constexpr float kStepHeight = 4.0f;

// Runs until whoever drives it stops it, so `body` must stay alive that long. `passage` is taken
// by value because the coroutine outlives the call that made it. With a frameCount of 3 the frames
// go 0, 1, 2, 0; a count of 0 would break the remainder.
engine::Routine CycleFrames(engine::Image* body, game::SceneTransitionConfig passage) {
    for (int frame = 0;; frame = (frame + 1) % passage.frameCount) {
        body->SetSprite(passage.FrameArt(frame));
        co_await engine::WaitForSeconds{passage.frameSeconds};
    }
}

// The state "GoToMarket": the frames in turn and a small lift of the body on every step.
engine::AnimationState WalkState(const game::SceneTransitionConfig& passage) {
    engine::AnimationState walk;
    walk.name = "GoToMarket";
    walk.loop = true;
    // One loop lasts two frames: the body is down at 0, 4 units up after one frame and down again
    // at the end, so the loop joins without a jump. At 0.2 seconds a frame that makes 0.4 seconds.
    walk.length = passage.frameSeconds * 2;
    walk.tracks.push_back(
        {"body",
         engine::AnimatedProperty::PositionY,
         {{0.0f, 0.0f}, {passage.frameSeconds, kStepHeight}, {walk.length, 0.0f}}});
    // Captures a copy, since the state lives on after the referenced settings may be gone. The
    // lookup depends on the child being named "body", as does the track above.
    walk.routine = [passage](GameObject& figure) {
        return CycleFrames(figure.FindChild("body")->GetComponent<engine::Image>(), passage);
    };
    return walk;
}

// Stands on its feet at its position; faces the way it goes (the art faces right).
GameObject* BuildPassageFigure(GameObject* stage, const game::SceneTransitionConfig& passage) {
    RectTransform* rect = engine::CreateUIRect("PassageFigure", stage);
    // Anchored to the stage's bottom left corner with the pivot between the feet, so a position
    // gives the ground point directly.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {kFigureWidth, kFigureHeight};
    GameObject* figure = rect->gameObject();
    engine::Image* body = Picture("body", figure, passage.FrameArt(0));
    body->rectTransform()->StretchToParent();
    // Only the body is mirrored, so the figure's own scale stays free. Going from x 1800 to 100
    // flips it; equal ends leave it facing right.
    if (passage.endX < passage.startX) body->rectTransform()->localScale = {-1.0f, 1.0f};
    figure->AddComponent<engine::Animator>()->AddState(WalkState(passage));
    return figure;
}

engine::Text* CaptionBand(GameObject* canvas) {
    RectTransform* band = engine::CreateUIRect("captionBand", canvas);
    // The anchors span the whole top edge, so a width of 0 in sizeDelta means exactly as wide as
    // the canvas.
    band->anchorMin = {0.0f, 1.0f};
    band->anchorMax = {1.0f, 1.0f};
    band->pivot = {0.5f, 1.0f};
    band->sizeDelta = {0.0f, 120.0f};
    Backing(band->gameObject(), palette::kBackdrop);
    engine::Text* caption = Label("captionText", band->gameObject(), "", 48, palette::kCream,
                                  engine::TextAnchor::MiddleCenter, true);
    caption->rectTransform()->StretchToParent();
    return caption;
}

}  // namespace

void BuildTransitionScene() {
    GameObject* scene = GameObject::Create("TransitionScene");
    GameObject* canvas = CreateExpandingCanvas("TransitionCanvas", scene, 0);
    engine::Image* street = Fill("street", canvas, engine::Color::white());
    RectTransform* stage = engine::CreateUIRect("stage", canvas);
    // Stays at the reference size even where the canvas grows, so positions on it mean the same on
    // every screen.
    stage->sizeDelta = {1920.0f, 1080.0f};
    engine::Text* caption = CaptionBand(canvas);

    RectTransform* panelRect = engine::CreateUIRect("SceneTransitionPanel", canvas);
    panelRect->StretchToParent();
    auto* panel = panelRect->gameObject()->AddComponent<game::SceneTransitionPanel>();
    panel->sceneTransitionConfigs = game::GameCatalogues().passages;
    panel->gameObjectPrefab = BuildPassageFigure;
    panel->stage = stage->gameObject();
    panel->street = street;
    panel->captionText = caption;
}

}  // namespace scenes
