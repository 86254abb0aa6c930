#pragma once

#include "engine/core/GameObject.h"

// The settings panel and the panels it opens. Each builder creates its panel under `parent` (a
// screen object on a canvas), named after its class, stretched over the parent (a dimmed
// backdrop with a card in the middle), with its children, references and looks set, and returns
// the panel's object. Sizes are reference canvas units (1920x1080).
namespace scenes {

// "SettingPanelUI": volumes, screen mode, version, last save time and the privacy, gift-code,
// service and log-out buttons; 1100 x 760 card. Carries the AudioManager of its screen. Starts
// shown.
engine::GameObject* BuildSettingPanel(engine::GameObject* parent);

// How the home, the market and the stall open their settings panel: built under `parent` the
// first time (kept in `panel`), shown again afterwards. Returns the panel.
engine::GameObject* OpenSettingPanel(engine::GameObject*& panel, engine::GameObject* parent);

}  // namespace scenes
