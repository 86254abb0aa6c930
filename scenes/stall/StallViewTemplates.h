#pragma once

#include "engine/core/GameObject.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"

namespace game {
class OrderDetailPanel;
}

// Templates of the stall's order, customer, stock and help views. Each builder creates one view
// under `parent` (a screen object on a canvas), named after its class, with its children, its
// references and its looks set, and returns the view's object. Sizes are reference canvas units
// (1920x1080); the caller decides where a view goes and may move it through its RectTransform,
// whose anchors and pivot sit at the centre unless said otherwise.
namespace scenes {

// The order list "OrderQueueUI": a header with the open-order count and one row per open order
// (at most three fit; customers present are limited to three). 560 x 640. Rows refresh
// `detailPanel` when clicked; it may be null and set later on the OrderQueueUI component.
engine::GameObject* BuildOrderQueue(engine::GameObject* parent,
                                    game::OrderDetailPanel* detailPanel = nullptr);

// The detail panel "OrderDetailPanel" of the order being made, with its seasoning wishes.
// 560 x 420. The plate and serving refresh it through its OrderDetailPanel component.
engine::GameObject* BuildOrderDetailPanel(engine::GameObject* parent);

// One customer "ConsumerUI": picture, speech bubble above it, holiday hat. 372 x 480, pivot at
// the bottom centre (feet). Shows `customer` when given. Fits game::ConsumerViewTemplate, so
// the customer flow can make one per customer under its customer area (a horizontal row three
// customers wide suits it).
engine::GameObject* BuildConsumerView(engine::GameObject* parent,
                                      const game::CustomerRuntimePtr& customer);

// The cook book "CookBookPanel": the unlocked foods with their target score windows and a close
// button. Stretches over the parent (a dimmed backdrop, a 1240 x 760 card in the middle).
// Starts shown; the stall hides it and shows it on its cook book button.
engine::GameObject* BuildCookBookPanel(engine::GameObject* parent);

// The stock panel "StockPanelUI": one row per prepared dish lot. 520 x 560. It refreshes each
// time it is shown.
engine::GameObject* BuildStockPanel(engine::GameObject* parent);

// The seasoning panel "SeasonTimePanelUI": the portions left of each seasoning. 520 x 560.
engine::GameObject* BuildSeasonTimePanel(engine::GameObject* parent);

// The stall info panel "StallInfoUI": the coal in stock and a close button. Stretches over the
// parent (backdrop, 640 x 360 card). Hides itself when created; open it with
// StallInfoUI::OpenPanel.
engine::GameObject* BuildStallInfo(engine::GameObject* parent);

// The rules pager "TutorialPager": the game's rules on pages with previous, next and close
// buttons. Stretches over the parent (backdrop, 1280 x 800 card that flies away when closed).
// Starts shown: pausing customers happens on its first activation, so build it hidden
// (SetActive(false) right after) when the evening is not the first.
engine::GameObject* BuildTutorialPager(engine::GameObject* parent);

// The first evening's step hints "TutorialHints": a hint bar at the top and an arrow over the
// stall element the step needs (found by name in the same scene: "AddCoalButton",
// "RightBottomMeat", "BrushOilButton", "CuminJar", "ChiliJar", "SesameJar", "GrillMeat",
// "GrillCenter", "CookedMeat"). Stretches over the parent, lets every click through, and stays
// hidden while the rules pager is shown or once the tutorial is over. Carries the
// BeginnerTutorial step machine (started on its first frame), whose gates the stall's controls
// may consult; it moves on by itself when it sees the step done on the grill and the coal.
engine::GameObject* BuildTutorialHints(engine::GameObject* parent);

}  // namespace scenes
