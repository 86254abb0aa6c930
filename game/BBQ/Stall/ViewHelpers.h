#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/PictureRef.h"

namespace engine {
class Image;
}

namespace game {

struct OrderData;

// Small operations the stall's views share.

// Marks every child for removal at the end of the frame (lists rebuild this way).
void DestroyChildren(engine::GameObject* parent);
// Hides every object at once (layout and drawing skip it until it goes at frame end), marks it
// for removal and empties the list.
void DestroyAll(std::vector<engine::GameObject*>& objects);
// The first active object of that name at or below `root`, depth first; null when none.
engine::GameObject* FindActiveByName(engine::GameObject* root, const std::string& name);
// Shows the picture, or hides the image when there is none (rather than a blank box).
void ShowPicture(engine::Image* image, engine::PictureRef picture);
// The order the player is working on: the one on the grill, else the order being made (chosen,
// or the first open one); null when there is none.
const OrderData* OrderInTheWorks();

}  // namespace game
