/*
 * Keeps a switch's pictures and colours in step with its value: a listener lives from OnEnable to
 * OnDisable, and Refresh paints the look.
 */
#include "game/Common/Setting/ModeToggleItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

void ModeToggleItem::Awake() {
    if (!toggle) toggle = gameObject()->GetComponent<engine::Toggle>();
}

void ModeToggleItem::OnEnable() {
    if (!toggle) return;
    listener_ = toggle->onValueChanged.AddListener([this](bool isOn) { Refresh(isOn); });
    // The switch may have changed while no listener was attached, so each enable brings the look
    // up to date.
    Refresh(toggle->isOn());
}

void ModeToggleItem::OnDisable() {
    if (toggle) toggle->onValueChanged.RemoveListener(listener_);
}

void ModeToggleItem::SetState(bool isOn) {
    if (toggle) toggle->SetIsOnWithoutNotify(isOn);
    // The quiet set reaches no listener, so the look has to be painted here.
    Refresh(isOn);
}

void ModeToggleItem::Refresh(bool isOn) {
    if (background) background->sprite = isOn ? onBackground : offBackground;
    if (bgIcon) {
        bgIcon->sprite = isOn ? onIcon : offIcon;
        bgIcon->color = isOn ? engine::Color::white() : engine::Color::black();
    }
    if (label) label->color = isOn ? onLabelColor : offLabelColor;
}

}  // namespace game
