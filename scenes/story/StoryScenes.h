#pragma once

namespace scenes {

// "StoryBackground": on the way home the player overhears two strangers and decides to open a
// barbecue stall; ends at home.
void BuildStoryBackgroundScene();
// "GameIntroduction": before the first evening a neighbouring stall keeper explains the
// evening; ends at the stall.
void BuildGameIntroductionScene();

}  // namespace scenes
