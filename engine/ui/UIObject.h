#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class RectTransform;

// A screen object with a RectTransform under `parent` (a root when null).
GameObject* CreateUIObject(const std::string& name, GameObject* parent);
// The same, returning its RectTransform.
RectTransform* CreateUIRect(const std::string& name, GameObject* parent);
// A canvas layer: Canvas with sortingOrder, a scaler fitting the 1920x1080 reference canvas to
// the screen (matching width and height halfway), and a raycaster.
GameObject* CreateCanvas(const std::string& name, GameObject* parent, int sortingOrder = 0);

}  // namespace engine
