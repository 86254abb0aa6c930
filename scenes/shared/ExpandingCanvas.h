#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class CanvasScaler;
}

namespace scenes {

// Keeps a canvas at least as large as the 1920x1080 reference on every screen: a screen wider
// than 16:9 (a phone's 2400x1080) gets a wider canvas of the same height, a narrower one a
// taller canvas, so a layout made for the reference never overlaps; edge-anchored views move
// out to the edges.
class ExpandToReference : public engine::Behaviour {
  public:
    engine::CanvasScaler* scaler = nullptr;

    // Matches the screen's height when it is wider than the reference, its width otherwise.
    static float MatchFor(float screenWidth, float screenHeight);

  protected:
    void Awake() override { Update(); }
    void Update() override;
};

// A canvas layer (see engine::CreateCanvas) that expands instead of cropping, under `parent`
// (a plain object or null; a canvas below it is a layer of its own).
engine::GameObject* CreateExpandingCanvas(const std::string& name, engine::GameObject* parent,
                                          int sortingOrder);

// Makes a view that sits under another canvas a layer of its own at `sortingOrder`, scaled as
// the expanding canvases are (a panel that must draw above the layers its screen has).
void RaiseToExpandingLayer(engine::GameObject* view, int sortingOrder);

}  // namespace scenes
