#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch; a click flips it. `graphic` (the check mark) is shown while on.
class Toggle : public Selectable {
  public:
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state and raises onValueChanged when it differs.
    void SetIsOn(bool on);
    // Changes the state without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData&) override;

  protected:
    void Update() override;

  private:
    void ShowState();
    bool isOn_ = false;
};

}  // namespace engine
