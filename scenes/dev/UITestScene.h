#pragma once

namespace scenes {

// "UITest": a development screen with one of every widget (buttons, a slider, a switch, a text
// field, wrapped Chinese text, a blocked button, a toast) for trying the presentation layer by
// hand or from a headless script.
void BuildUITestScene();

}  // namespace scenes
