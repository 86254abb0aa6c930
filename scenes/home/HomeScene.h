#pragma once

namespace scenes {

// "Home": the room, the home's buttons and its panels.
void BuildHomeScene();

}  // namespace scenes
