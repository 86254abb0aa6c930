#pragma once

#include "engine/core/GameObject.h"

// The top bar template of the home and the stall.
namespace scenes {

// "PlayerTopUI": money, the stamina bar with its numbers and the button beside it, the date
// line, and the good-review rate shown in the stall form. A 1260 x 104 band at the parent's
// top-left corner (a screen object on a canvas); the right part of the screen's top edge stays
// free for the screen's own buttons. In the home form (the default) the rate is hidden when
// it starts; the stall switches it with setData(false) first.
engine::GameObject* BuildPlayerTopUI(engine::GameObject* parent);

}  // namespace scenes
