/*
 * Clicks and both setters funnel into SetIsOnWithoutNotify, so the check mark is already up to
 * date when listeners hear of a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

// Repeats ShowState each update, so a graphic assigned after the last change still takes the right
// state.
void Toggle::Update() {
    Selectable::Update();
    ShowState();
}

void Toggle::ShowState() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine
