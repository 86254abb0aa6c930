/*
 * Null-tolerant helpers for building, searching and clearing screens.
 */
#include "game/Common/ViewHelpers.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    // Counting upwards works because Destroy only marks a child; the children keep their places
    // until the frame ends.
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        engine::GameObject::Destroy(parent->child(i));
}

// The entries must not be null. Clearing the list drops the pointers before their objects go.
void DestroyAll(std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* object : objects) {
        object->SetActive(false);
        engine::GameObject::Destroy(object);
    }
    objects.clear();
}

engine::GameObject* FindActiveByName(engine::GameObject* root, const std::string& name) {
    // A hidden or doomed object ends the search of its whole branch, so a row being replaced this
    // frame is not found instead of its successor.
    if (!root || !root->activeSelf() || root->pendingDestroy()) return nullptr;
    if (root->name() == name) return root;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (engine::GameObject* found = FindActiveByName(root->child(i), name)) return found;
    return nullptr;
}

void ShowPicture(engine::Image* image, engine::PictureRef picture) {
    if (!image) return;
    image->sprite = picture;
    image->SetEnabled(static_cast<bool>(picture));
}

void Bind(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace game
