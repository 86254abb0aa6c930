#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Geometry.h"

namespace engine {

class Graphic;

// Base of the controls (Button, Toggle, Slider, InputField): interactable, and a colour tint of
// its target graphic for the normal, pressed and disabled looks. A control inside a CanvasGroup
// that is not interactable does not respond either.
class Selectable : public Behaviour, public PointerHandler {
  public:
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    // The graphic tinted by the state; null: the first graphic on this object.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // The box on screen a press near the control is measured from, before the least reach is
    // added around it (EventSystem::PressTarget): its own box.
    virtual Rect ReachBox() const;

    // Keyboard focus, given by a press on the control (input fields use it).
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnPointerDown(const PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }

  protected:
    // Subclasses that override Update call this first.
    void Update() override;
    void OnDisable() override;

  private:
    Graphic* Target() const;
    bool pressed_ = false;
};

}  // namespace engine
