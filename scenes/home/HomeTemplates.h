#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

// The templates of the home screen. Each builder creates its view under `parent` (a screen
// object on a canvas), named after its class, with its references and looks set, and returns
// its object. Sizes are reference canvas units (1920x1080).
namespace scenes::home {

// "FurnitureAndAppliancesController": the room with every furniture slot, over the whole
// parent; the day and night switches are given (they sit in the home's button row).
engine::GameObject* BuildHomeRoom(engine::GameObject* parent, engine::GameObject* modeDayTime,
                                  engine::GameObject* modeNight);
// "SettlementPanel2": the day's accounts with its end-of-day button and a close button.
engine::GameObject* BuildSettlementPanel(engine::GameObject* parent);
// "AccompanimentPanel": a card carrying the "DishPanelUI"; starts shown.
engine::GameObject* BuildAccompanimentPanel(engine::GameObject* parent);
// "HistoryPanel": the stall's days in charts; starts hidden.
engine::GameObject* BuildHistoryPanel(engine::GameObject* parent);
// "TaskPanel": the open tasks; starts hidden.
engine::GameObject* BuildTaskPanel(engine::GameObject* parent);
// "PhoneUI": the closed phone with the cat pin, and the open one with the shop; starts hidden.
engine::GameObject* BuildPhone(engine::GameObject* parent);

}  // namespace scenes::home

namespace scenes::home {

// Red text on the cream cards: deeper than the lantern red so it reads at small sizes.
inline constexpr engine::Color kDeepRed = engine::Color::FromBytes(0xa0, 0x2a, 0x22);

}  // namespace scenes::home
