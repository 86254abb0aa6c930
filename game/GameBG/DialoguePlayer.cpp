/*
 * Each press puts the next line in the label and advances `index`; after the last line further
 * presses do nothing and the text stays.
 */
#include "game/GameBG/DialoguePlayer.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace game {

void DialoguePlayer::Start() {
    if (dialogueText) dialogueText->text.clear();
}

void DialoguePlayer::Update() {
    if (engine::Input::GetMouseButtonDown(0)) PlayNext();
}

void DialoguePlayer::PlayNext() {
    if (index >= static_cast<int>(dialogues.size())) return;
    if (dialogueText) dialogueText->text = dialogues[static_cast<std::size_t>(index)];
    ++index;
}

}  // namespace game
