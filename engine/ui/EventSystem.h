#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Vector2.h"

namespace engine {

class Graphic;

struct PointerEventData {
    Vector2 position;       // screen pixels, y-up
    Vector2 pressPosition;  // where the press began
};

// Implemented by behaviours that react to the pointer. The press goes to the nearest handler at
// or above the topmost graphic under the pointer; a click is a release over the same handler.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    // While pressed, each time the pointer moves.
    virtual void OnDrag(const PointerEventData&) {}
};

// Routes the frame's pointer events through the raycast to the widgets, and keeps the selected
// object (the input field that has the keyboard).
class EventSystem {
  public:
    // Makes the frame loop's input phase take the platform's events and route them.
    static void InstallInputPhase();
    // Routes this frame's pointer events (part of the input phase).
    static void ProcessFrame();

    // The topmost graphic that takes the pointer at that point: layers with a GraphicRaycaster
    // from the highest sortingOrder down, within a layer the last drawn first; graphics with
    // raycastTarget off, or below a CanvasGroup that does not block raycasts, let it through.
    static Graphic* Raycast(Vector2 screenPoint);
    // The object whose handlers receive events for a hit object, or null.
    static GameObject* HandlerOf(GameObject* hit);

    static GameObject* currentSelectedGameObject();
    // Moves the selection (the old one is told first); null clears it.
    static void SetSelectedGameObject(GameObject* object);
};

}  // namespace engine
