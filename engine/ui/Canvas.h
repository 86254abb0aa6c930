#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Vector2.h"

namespace engine {

class RectTransform;

// A drawing layer in screen space, above the game world. A canvas with no canvas above it (or
// with overrideSorting) is a layer of its own; layers draw in ascending sortingOrder, ties in
// tree order. Its box covers the screen, sized in canvas units (pixels / scaleFactor).
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Pixels per canvas unit, from the CanvasScaler on this object (1 without one).
    float scaleFactor() const;
    // True when this canvas starts a layer.
    bool isLayer() const;
    // The canvas layer that draws this object, or null.
    static Canvas* LayerOf(const GameObject* object);
    // Every active layer in drawing order (bottom first). The first form refills a list the
    // caller keeps, so drawing frame after frame allocates nothing for it.
    static void ActiveLayers(std::vector<Canvas*>& layers);
    static std::vector<Canvas*> ActiveLayers();
};

// How canvas units map to pixels. ConstantPixelSize: one unit is scaleFactor pixels.
// ScaleWithScreenSize: the reference resolution fills the screen, blending between matching
// its width (matchWidthOrHeight 0) and its height (1) in log space.
class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor(Vector2 screenSize) const;
};

// Lets the pointer reach the widgets of its canvas layer; a layer without one ignores clicks.
class GraphicRaycaster : public Component {};

// Opacity and input of a whole subtree: alpha multiplies every graphic below; with
// blocksRaycasts false the subtree lets the pointer through; with interactable false its
// controls stop responding.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas above and at `object`, and whether every group allows input.
    static float AlphaOf(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace engine
