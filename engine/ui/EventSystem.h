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
// or above the topmost graphic under the pointer, or else to the nearest control within reach
// (EventSystem::PressTarget); a click is a release over the same handler.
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
    // A control takes presses at least this far across, in canvas units, by invisible padding
    // around its picture: 44 points on a phone 390 points tall, for a screen laid out for 1080
    // lines.
    static constexpr float kLeastReach = 122.0f;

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
    // Where a press at that point goes: the handler of the topmost graphic there; where that
    // graphic has none (a backdrop, a wall) or nothing is hit on a layer, the interactable
    // control drawn above it on the same layer whose reach covers the point and whose box is
    // nearest to it. Null when nothing takes the press.
    static GameObject* PressTarget(Vector2 screenPoint);

    static GameObject* currentSelectedGameObject();
    // Moves the selection (the old one is told first); null clears it.
    static void SetSelectedGameObject(GameObject* object);
};

}  // namespace engine
