#pragma once

#include "engine/core/GameObject.h"

namespace scenes {

// "AchievementPanel": every achievement, reached ones on the left and open ones on the right,
// with the count in its header and a return button; stretched over `parent` (a screen object
// on a canvas), a dimmed backdrop with a card in the middle. Starts hidden; showing it
// refreshes it.
engine::GameObject* BuildAchievementPanel(engine::GameObject* parent);

}  // namespace scenes
