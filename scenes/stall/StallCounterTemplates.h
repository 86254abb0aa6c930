#pragma once

#include <functional>

#include "engine/core/GameObject.h"

// Templates of the stall's coal panel and seasoning bottles. Sizes are reference canvas units
// (1920x1080); anchors and pivots sit at the centre, and the caller places the views.
namespace scenes {

// The coal panel "CoalPanelUI", 480 x 320: fire label, coal count, the coal bar with the fire
// marker sliding along it, the add-coal button "AddCoalButton", the button "coalStockButton"
// (the caller decides what it opens) and the three crackle sounds.
engine::GameObject* BuildCoalPanel(engine::GameObject* parent, std::function<void()> refreshTopBar);

// The bottle row "SeasonRootUI": one bottle per seasoning of the catalogue, in eight columns
// across `width` (each bottle 1.7 times as tall as wide, with the seasoning's name under it).
engine::GameObject* BuildSeasonBottleRow(engine::GameObject* parent, float width,
                                         std::function<void()> refreshTopBar);

}  // namespace scenes
