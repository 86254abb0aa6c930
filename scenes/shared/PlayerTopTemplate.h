#pragma once

#include "engine/core/GameObject.h"

// The top bar template of the home and the stall.
namespace scenes {

// "PlayerTopUI": money, the stamina bar with its numbers and the button beside it, the date
// line, and the good-review rate shown in the stall form. A 1260 x 104 box at the parent's
// top-left corner (a screen object on a canvas), lying on the screen's topBand; the right part
// of the screen's top edge stays free for the screen's own buttons. In the home form (the
// default) the rate is hidden when it starts; the stall switches it with setData(false) first.
engine::GameObject* BuildPlayerTopUI(engine::GameObject* parent);

// "topBand": the dark band the top bar lies on, as tall as the bar and across the whole width
// of `screen` at its top. Made before the screen's own top buttons, so they lie on it too; it
// takes the pointer, so presses on it never reach what lies under it.
engine::GameObject* BuildTopBand(engine::GameObject* screen);

}  // namespace scenes
