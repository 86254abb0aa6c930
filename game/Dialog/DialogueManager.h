#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A click-through story: one speech bubble per press of the pointer anywhere, then the
// follow-up scene; the skip button leaves at once. Its object covers the screen and takes the
// presses (as a pointer handler), so no press in the story reaches anything under it.
class DialogueManager : public engine::Behaviour, public engine::PointerHandler {
  public:
    struct DialogueData {
        engine::GameObject* bubble = nullptr;
        engine::Text* text = nullptr;
        std::string content;
    };

    std::vector<DialogueData> dialogues;
    std::string senceName;
    engine::Button* skipButton = nullptr;
    int index = 0;

    // Shows the next bubble alone, or loads the follow-up scene after the last one.
    void PlayNext();
    void Skip();
    void HideAllBubble();
    void ResetDialogue();

  protected:
    // No bubble shows before the first press.
    void Start() override;
    // Scaled frames; a press while the game is paused still counts (no clock is read).
    void Update() override;
};

}  // namespace game
