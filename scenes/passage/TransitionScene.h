#pragma once

namespace scenes {

// "TransitionScene": the street between two places and the figure crossing it.
void BuildTransitionScene();

}  // namespace scenes
