/*
 * Works out how many pixels a canvas unit takes, which canvases start layers and in what order
 * they draw, and what the CanvasGroups on the way up do to an object. Each answer comes from a
 * fresh walk up the parents or down from the scene's roots; nothing is cached here, so a changed
 * field counts from the next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/Device.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Blending logarithms gives a weighted geometric mean of the two ratios. A 3840x1080 area
    // against 1920x1080 gives 1 and 0; a match of 0.5 yields 2^0.5, about 1.41, where averaging
    // the ratios would give 1.5.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactor() const {
    // The reference layout fits the safe area; what covers the screen reaches past it.
    const auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    const ScreenInsets& insets = Screen::safeInsets();
    // At least one pixel a side, so the logarithms stay finite when the insets use up the screen.
    const Vector2 safe{std::max(1.0f, Screen::size().x - insets.left - insets.right),
                       std::max(1.0f, Screen::size().y - insets.top - insets.bottom)};
    return scaler ? scaler->ComputeScaleFactor(safe) : 1.0f;
}

bool Canvas::isLayer() const {
    if (overrideSorting) return true;
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::LayerOf(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isLayer()) return canvas;
    return nullptr;
}

void Canvas::ActiveLayers(std::vector<Canvas*>& layers) {
    layers.clear();
    std::function<void(GameObject*)> visit = [&](GameObject* o) {
        // Returning here skips the whole subtree, so a canvas below an inactive object is not
        // listed.
        if (!o->activeSelf() || o->pendingDestroy()) return;
        // Added before its children are visited, which gives the tree order that ties keep: the
        // strict comparison below never swaps equal sortingOrders.
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isLayer())
            layers.push_back(canvas);
        for (std::size_t i = 0; i < o->childCount(); ++i)
            visit(o->child(i));
    };
    Engine::ForEachRoot(visit);
    // Stable, without the buffer std::stable_sort takes: a screen has a handful of layers.
    for (std::size_t i = 1; i < layers.size(); ++i)
        for (std::size_t j = i; j > 0 && layers[j]->sortingOrder < layers[j - 1]->sortingOrder; --j)
            std::swap(layers[j], layers[j - 1]);
}

std::vector<Canvas*> Canvas::ActiveLayers() {
    std::vector<Canvas*> layers;
    ActiveLayers(layers);
    return layers;
}

float CanvasGroup::AlphaOf(const GameObject* object) {
    float alpha = 1.0f;
    for (const GameObject* o = object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

// One group that lets the pointer through is enough, at any height; a group further down cannot
// undo it.
bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts)
            return false;
    return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

}  // namespace engine
