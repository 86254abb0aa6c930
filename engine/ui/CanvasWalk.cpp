/*
 * Walks one canvas layer's object tree depth first and hands each enabled graphic to a callback,
 * together with the screen map, opacity and pointer state gathered on the way down. WalkLayer
 * rebuilds the layout first, because the walk reads the positions that layout groups write, and
 * then seeds the recursion with the state of the groups above the layer.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Context {
    Affine2 toScreen;
    float alpha;
    bool raycastable;
};

void Visit(GameObject* object, const Context& parent, bool isStart,
           const std::function<void(const DrawnGraphic&)>& visit) {
    if (!object->activeSelf() || object->pendingDestroy()) return;
    if (!isStart)
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isLayer()) return;
    Context here = parent;
    // An object without a RectTransform passes the parent's map on unchanged.
    if (auto* rt = object->GetComponent<RectTransform>())
        here.toScreen = isStart ? rt->localToScreen() : parent.toScreen * rt->localToParent();
    if (auto* group = object->GetComponent<CanvasGroup>()) {
        // Applied before the graphics below are visited, so a group also affects graphics on its
        // own object. An alpha of 0.5 inside another 0.5 gives 0.25.
        here.alpha *= group->alpha;
        here.raycastable = here.raycastable && group->blocksRaycasts;
    }
    for (std::size_t i = 0; i < object->componentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(object->component(i)); g && g->enabled())
            visit({g, here.toScreen, here.alpha, here.raycastable});
    for (std::size_t i = 0; i < object->childCount(); ++i)
        Visit(object->child(i), here, false, visit);
}

}  // namespace

void WalkLayer(Canvas* layer, const std::function<void(const DrawnGraphic&)>& visit) {
    GameObject* root = layer->gameObject();
    LayoutGroup::RebuildBelow(root);
    // A nested layer inherits the opacity and input of the groups above it.
    const Context start{
        {}, CanvasGroup::AlphaOf(root->parent()), CanvasGroup::AllowsRaycasts(root->parent())};
    Visit(root, start, true, visit);
}

}  // namespace engine
