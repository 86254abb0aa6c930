#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace game {

// A screen template set by a scene builder: creates one object under the parent and returns it.
using ScreenTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

}  // namespace game
