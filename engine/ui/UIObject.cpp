/*
 * These helpers build on one another: CreateUIRect and CreateCanvas both start from
 * CreateUIObject, so each result has a RectTransform before anything else is added.
 */
#include "engine/ui/UIObject.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* CreateUIObject(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    return object;
}

RectTransform* CreateUIRect(const std::string& name, GameObject* parent) {
    // The look-up relies on CreateUIObject having just added the component.
    return CreateUIObject(name, parent)->GetComponent<RectTransform>();
}

GameObject* CreateCanvas(const std::string& name, GameObject* parent, int sortingOrder) {
    GameObject* object = CreateUIObject(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes on the canvas are given in units of this reference, and 0.5 below weighs width and
    // height equally.
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    object->AddComponent<GraphicRaycaster>();
    return object;
}

}  // namespace engine
