#pragma once

#include "engine/core/GameObject.h"

namespace scenes {

// "AchievementPanel": every achievement, reached ones first, over a dimmed screen; its
// `returnBtn` closes it. Made hidden or shown as the caller wants; it starts shown.
engine::GameObject* BuildAchievementPanel(engine::GameObject* parent);

}  // namespace scenes
