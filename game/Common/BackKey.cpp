/*
 * Turns a press of the back key into closing one panel. The active layers are walked in order,
 * each depth first, and every closable panel met replaces the one found before, so the last in
 * drawing order is left at the end.
 */
#include "game/Common/BackKey.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {

// The last shown panel below `object` in drawing order, nested layers left to their own turn.
void FindLastShown(engine::GameObject* object, bool isLayerRoot, BackKeyClosable*& last) {
    // An inactive object ends the walk for its whole subtree.
    if (!object->activeInHierarchy()) return;
    // The starting object carries a layer canvas itself, so without this exemption every walk
    // would stop at once.
    if (!isLayerRoot) {
        const auto* canvas = object->GetComponent<engine::Canvas>();
        if (canvas && canvas->isLayer()) return;
    }
    auto* closable = object->GetComponent<BackKeyClosable>();
    // Tested before the children, so a panel nested in another one wins over it.
    if (closable && closable->enabled() && closable->close) last = closable;
    for (std::size_t i = 0; i < object->childCount(); ++i)
        FindLastShown(object->child(i), false, last);
}

}  // namespace

void BackKeyClosable::Mark(engine::GameObject* panel, std::function<void()> close) {
    panel->AddComponent<BackKeyClosable>()->close = std::move(close);
}

void BackKeyClosable::Mark(engine::GameObject* panel, engine::Button* closeButton) {
    // The button is held by plain pointer and must still exist when the back key is pressed.
    Mark(panel, [closeButton] { closeButton->onClick.Invoke(); });
}

BackKeyClosable* BackKey::TopmostShown() {
    BackKeyClosable* last = nullptr;
    for (engine::Canvas* layer : engine::Canvas::ActiveLayers())
        FindLastShown(layer->gameObject(), true, last);
    return last;
}

void BackKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (BackKeyClosable* panel = TopmostShown())
        panel->close();
    else if (onNothingOpen)
        onNothingOpen();
}

}  // namespace game
