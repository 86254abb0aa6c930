/*
 * Creates canvases that grow beyond the 1920x1080 reference instead of cropping it. Both functions
 * attach an ExpandToReference beside a CanvasScaler, and that behaviour sets the scaler's match
 * value anew on each update, so a resized or rotated screen is followed.
 */
#include "scenes/shared/ExpandingCanvas.h"

#include "engine/input/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIObject.h"

namespace scenes {

float ExpandToReference::MatchFor(float screenWidth, float screenHeight) {
    constexpr float kReferenceAspect = 1920.0f / 1080.0f;
    // Guards the division below; a height of 0 falls back to matching the width.
    if (screenHeight <= 0.0f) return 0.0f;
    // 2400x1080 has an aspect of 2.22 and gives 1, a canvas of 2400x1080; 1600x1200 has 1.33 and
    // gives 0, a canvas of 1920x1440.
    return screenWidth / screenHeight >= kReferenceAspect ? 1.0f : 0.0f;
}

// The check matters because the creators assign `scaler` only after AddComponent has returned.
void ExpandToReference::Update() {
    if (scaler)
        scaler->matchWidthOrHeight = MatchFor(static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()));
}

engine::GameObject* CreateExpandingCanvas(const std::string& name, engine::GameObject* parent,
                                          int sortingOrder) {
    engine::GameObject* canvas = engine::CreateCanvas(name, parent, sortingOrder);
    canvas->AddComponent<ExpandToReference>()->scaler =
        canvas->GetComponent<engine::CanvasScaler>();
    return canvas;
}

// The view needs its own scaler and raycaster as well as the canvas: the first gives
// ExpandToReference something to drive, the second lets its controls take the pointer.
void RaiseToExpandingLayer(engine::GameObject* view, int sortingOrder) {
    auto* canvas = view->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = view->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920.0f, 1080.0f};
    view->AddComponent<ExpandToReference>()->scaler = scaler;
    view->AddComponent<engine::GraphicRaycaster>();
}

}  // namespace scenes
