/*
 * Keeps a control's tint in step with its state by setting it on every Update, so changes to
 * interactable, the colours or an enclosing CanvasGroup need no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Rect Selectable::ReachBox() const {
    const auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->screenRect() : Rect{};
}

Graphic* Selectable::Target() const {
    return targetGraphic ? targetGraphic : gameObject()->GetComponent<Graphic>();
}

void Selectable::Update() {
    if (Graphic* target = Target()) {
        // Disabled wins over pressed.
        const Color tint = !IsInteractable() ? colors.disabledColor
                           : pressed_        ? colors.pressedColor
                                             : colors.normalColor;
        target->SetControlTint(tint);
    }
}

void Selectable::OnDisable() {
    // A release may not reach a disabled control, so the press ends here; the selection is cleared
    // only if this object holds it.
    pressed_ = false;
    if (EventSystem::currentSelectedGameObject() == gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
}

}  // namespace engine
