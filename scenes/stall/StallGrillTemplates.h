#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Vector2.h"

namespace game {
class OrderDetailPanel;
class ReviewBarrageUI;
}  // namespace game

// Templates of the stall's grill, its skewers, the plate, the serve button, the shaking arm
// and the scrolling review. Sizes are reference canvas units (1920x1080); anchors and pivots
// sit at the centre unless said otherwise, and the caller places the views.
namespace scenes {

// The grill, 928 x 325: its picture, the coal bed with a lump per piece of coal and the fire's
// glow ("GrillFireView"), the skewer area "GrillMeat" over the grill's top (a GrillAreaUI
// laying out up to twelve skewers in three rows of four) and the marker "GrillCenter" over the
// middle of the coal bed.
engine::GameObject* BuildGrill(engine::GameObject* parent);

// One skewer "GrillFoodView", 210 x 96: the skewer's picture (king crab five times as wide, up
// to a row of four), both sides' standing, score and gauge in badges above it (front left, back
// right), and the points its seasoning specks go to.
engine::GameObject* BuildGrillFoodView(engine::GameObject* parent);

// The plate "RightBottomMeat" (a PlateUI), 480 x 270.
engine::GameObject* BuildPlate(engine::GameObject* parent, game::OrderDetailPanel* detailPanel);

// The serve button "CookedMeat" (an OrderReadyButton), 200 x 236 with its caption; shown only
// while skewers lie on the grill.
engine::GameObject* BuildServeButton(engine::GameObject* parent,
                                     game::OrderDetailPanel* detailPanel,
                                     game::ReviewBarrageUI* reviewBarrage);

// The area the arm swings over ("SeasonActionArea"): stretched over the parent, which should
// span the grill and the space above and to the right of it (the arm comes in from there).
// The arm's resting and target places are given in that parent's units from its centre.
engine::GameObject* BuildSeasonActionArea(engine::GameObject* parent, engine::Vector2 restPos,
                                          engine::Vector2 grillPos);

// The scrolling review "ReviewBarrageUI": a line across the parent's middle, `width` wide; the
// review drifts in a dark band inside that width, hidden while idle.
engine::GameObject* BuildReviewBarrage(engine::GameObject* parent, float width);

}  // namespace scenes
