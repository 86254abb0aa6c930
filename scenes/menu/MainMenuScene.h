#pragma once

namespace scenes {

// "StartGame": the main menu over the night street, its sign and its panels.
void BuildMainMenuScene();

}  // namespace scenes
