#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Market/talk/TalkDialogueTypeManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Plays the shopkeeper's due talk over the market, one line per press anywhere: the speaker's
// bubble shows, the other's hides, and the listener's figure is dimmed. Without a due talk the
// talk screen hides itself.
class TalkUI : public engine::Behaviour {
  public:
    engine::GameObject* talkRoot = nullptr;
    engine::Image* shopper = nullptr;
    engine::Image* role = nullptr;
    engine::Text* shopTalk = nullptr;
    engine::Text* roleTalk = nullptr;
    // The bubbles behind the speech texts, shown and hidden with them (optional).
    engine::GameObject* shopBubble = nullptr;
    engine::GameObject* roleBubble = nullptr;
    std::vector<DialogueData> dialogues;
    TalkDialogueTypePtr talkDialogueType;
    int index = 0;

    void PlayNext();
    void ResetDialogue();

  protected:
    void Start() override;
    // A press in this frame, on unscaled input: the next line.
    void Update() override;

  private:
    void Say(const DialogueData& line);
};

}  // namespace game
