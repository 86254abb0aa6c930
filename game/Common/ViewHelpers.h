#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/PictureRef.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// Small operations the screens of every area share.

// Marks every child for removal at the end of the frame (lists rebuild this way).
void DestroyChildren(engine::GameObject* parent);
// Hides every object at once (layout and drawing skip it until it goes at frame end), marks it
// for removal and empties the list.
void DestroyAll(std::vector<engine::GameObject*>& objects);
// The first active object of that name at or below `root`, depth first; null when none.
engine::GameObject* FindActiveByName(engine::GameObject* root, const std::string& name);
// Shows the picture, or hides the image when there is none (rather than a blank box).
void ShowPicture(engine::Image* image, engine::PictureRef picture);
// Runs `action` on each click of the button; a template that left the button out binds nothing.
void Bind(engine::Button* button, std::function<void()> action);
// Shows or hides the object, if the template made one.
void SetShown(engine::GameObject* object, bool shown);

}  // namespace game
