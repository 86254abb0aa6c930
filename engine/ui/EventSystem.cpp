/*
 * Turns the frame's pointer events into calls on PointerHandlers and keeps the pressed and
 * selected objects in one static State. A press picks its target through PressTarget and remembers
 * it; moves and the release then go to that object wherever the pointer is, and the release
 * becomes a click if the same target is found again. Targets are found by walking the canvas
 * layers from the top down, and a press also moves the selection.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Plain pointers that do not keep their objects alive: check them with Live or World::IsLive
// before use, since an object may go between two events.
struct State {
    GameObject* pressed = nullptr;
    GameObject* selected = nullptr;
    Vector2 pressPosition;
};

State& Get() {
    static State state;
    return state;
}
// The pressed and selected objects went with the world.
const OnReset kEventSystemReset{ResetStage::Engine, "event system", [] { Get() = State{}; }};

bool Live(GameObject* object) {
    // IsLive has to come first: the later tests dereference the pointer, which may belong to a
    // destroyed object.
    return object && World::Get().IsLive(object) && !object->pendingDestroy() &&
           object->activeInHierarchy();
}

std::vector<PointerHandler*> HandlersOn(GameObject* object) {
    std::vector<PointerHandler*> out;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(object->component(i));
        auto* behaviour = dynamic_cast<Behaviour*>(object->component(i));
        // Disabled behaviours do not count, so HandlerOf passes over an object whose handlers are
        // all disabled and tries its parent.
        if (handler && (!behaviour || behaviour->enabled())) out.push_back(handler);
    }
    return out;
}

template <class Call>
void Send(GameObject* object, Call call) {
    if (!Live(object)) return;
    for (PointerHandler* h : HandlersOn(object))
        call(*h);
}

GameObject* HandlerAt(Vector2 position) {
    return EventSystem::PressTarget(position);
}

// `box` grown about its middle to at least `least` pixels on each side.
Rect Reach(Rect box, float least) {
    // Only a side shorter than `least` grows: a 100x30 box with a least of 122 gains 11 left and
    // right and 46 above and below, making 122x122.
    const float dx = std::max(0.0f, (least - box.width) / 2);
    const float dy = std::max(0.0f, (least - box.height) / 2);
    return {box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy};
}

float DistanceSquared(const Rect& box, Vector2 p) {
    // Zero inside the box or on its edge. For a box from (0, 0) to (10, 10) and the point (13, 14)
    // the gaps are 3 and 4, giving 25; the square is enough for comparing.
    const float dx = std::max({box.x - p.x, 0.0f, p.x - (box.x + box.width)});
    const float dy = std::max({box.y - p.y, 0.0f, p.y - (box.y + box.height)});
    return dx * dx + dy * dy;
}

// Of the controls behind `graphics`, the one whose reach covers `point` with its box nearest.
GameObject* NearestInReach(const std::vector<Graphic*>& graphics, Vector2 point, float least) {
    GameObject* nearest = nullptr;
    float best = 0.0f;
    for (Graphic* graphic : graphics) {
        GameObject* handler = EventSystem::HandlerOf(graphic->gameObject());
        const auto* control = handler ? handler->GetComponent<Selectable>() : nullptr;
        if (!control || !control->IsInteractable()) continue;
        const Rect box = control->ReachBox();
        if (!Reach(box, least).Contains(point)) continue;
        const float distance = DistanceSquared(box, point);
        // Strictly nearer, so at equal distance the control met first stays, and several graphics
        // of one control do no harm.
        if (!nearest || distance < best) {
            nearest = handler;
            best = distance;
        }
    }
    return nearest;
}

void PointerDown(Vector2 position) {
    State& s = Get();
    s.pressPosition = position;
    s.pressed = HandlerAt(position);
    const PointerEventData data{position, position};
    Send(s.pressed, [&](PointerHandler& h) { h.OnPointerDown(data); });
    // A press moves the keyboard focus: to the pressed control, or away from every control.
    auto* selectable = s.pressed ? s.pressed->GetComponent<Selectable>() : nullptr;
    // Runs after the OnPointerDown calls, so it replaces a selection they made.
    EventSystem::SetSelectedGameObject(selectable && selectable->IsInteractable() ? s.pressed
                                                                                  : nullptr);
}

void PointerMove(Vector2 position) {
    State& s = Get();
    if (!s.pressed) return;
    const PointerEventData data{position, s.pressPosition};
    Send(s.pressed, [&](PointerHandler& h) { h.OnDrag(data); });
}

void PointerUp(Vector2 position) {
    State& s = Get();
    GameObject* pressed = s.pressed;
    // Cleared before any handler runs, so the press is over whatever the handlers do.
    s.pressed = nullptr;
    if (!pressed) return;
    const PointerEventData data{position, s.pressPosition};
    Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // Looked up again because OnPointerUp may have hidden, moved or destroyed things. The lookup
    // includes the reach padding, so a release just outside a small control can still click it.
    if (Live(pressed) && HandlerAt(position) == pressed)
        Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
}

}  // namespace

void EventSystem::InstallInputPhase() {
    Engine::SetInputPhase([] {
        Input::BeginFrame();
        ProcessFrame();
    });
}

void EventSystem::ProcessFrame() {
    // Copied: a handler may queue more input for the next frame.
    const std::vector<InputEvent> events = Input::frameEvents();
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                PointerDown(e.position);
                break;
            case InputEvent::Type::PointerMove:
                PointerMove(e.position);
                break;
            case InputEvent::Type::PointerUp:
                PointerUp(e.position);
                break;
            default:
                break;
        }
    }
}

Graphic* EventSystem::Raycast(Vector2 point) {
    const std::vector<Canvas*> layers = Canvas::ActiveLayers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!(*layer)->gameObject()->GetComponent<GraphicRaycaster>()) continue;
        Graphic* top = nullptr;
        WalkLayer(*layer, [&](const DrawnGraphic& d) {
            // The walk goes in drawing order, so each later hit replaces the earlier one and the
            // topmost is left at the end.
            if (d.raycastable && d.graphic->raycastTarget && d.graphic->HitTest(point, d.toScreen))
                top = d.graphic;
        });
        if (top) return top;
    }
    return nullptr;
}

GameObject* EventSystem::PressTarget(Vector2 point) {
    const std::vector<Canvas*> layers = Canvas::ActiveLayers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!(*layer)->gameObject()->GetComponent<GraphicRaycaster>()) continue;
        Graphic* top = nullptr;
        std::vector<Graphic*> above;  // the graphics taking the pointer drawn over `top`
        WalkLayer(*layer, [&](const DrawnGraphic& d) {
            if (!d.raycastable || !d.graphic->raycastTarget) return;
            if (d.graphic->HitTest(point, d.toScreen)) {
                top = d.graphic;
                // A hit covers what was drawn before it, so only later misses stay candidates.
                // With button A, a backdrop that is hit, then button B drawn in that order, only B
                // remains; with no hit, every missed graphic does.
                above.clear();
            } else {
                above.push_back(d.graphic);
            }
        });
        if (GameObject* handler = top ? HandlerOf(top->gameObject()) : nullptr) return handler;
        // The reach is in canvas units and the point in pixels: at a scale factor of 0.5 the 122
        // units become 61 pixels.
        if (GameObject* near = NearestInReach(above, point, kLeastReach * (*layer)->scaleFactor()))
            return near;
        // A graphic that was hit but leads to no handler still stops the press from reaching lower
        // layers.
        if (top) return nullptr;
    }
    return nullptr;
}

GameObject* EventSystem::HandlerOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (!HandlersOn(o).empty()) return o;
        // Tested after the layer object's own handlers, so these can still receive the event, but
        // it never climbs into the layer around a nested one.
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isLayer()) break;
    }
    return nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() {
    State& s = Get();
    // Only a destroyed object is dropped here; one that is merely inactive stays selected.
    if (s.selected && !World::Get().IsLive(s.selected)) s.selected = nullptr;
    return s.selected;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    State& s = Get();
    GameObject* old = currentSelectedGameObject();
    if (old == object) return;
    // Stored before the callbacks, so OnDeselect already sees the new selection.
    s.selected = object;
    if (old)
        if (auto* selectable = old->GetComponent<Selectable>()) selectable->OnDeselect();
    // OnDeselect may itself have moved the selection; OnSelect is then skipped for an object that
    // is no longer selected.
    if (object && s.selected == object)
        if (auto* selectable = object->GetComponent<Selectable>()) selectable->OnSelect();
}

}  // namespace engine
