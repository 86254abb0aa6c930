/*
 * Each press of mouse button 0 calls PlayNext, which shows the bubble at `index` and advances;
 * once `index` has passed the last entry, the next press loads senceName. Skip loads it directly.
 */
#include "game/Dialog/DialogueManager.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"

namespace game {

void DialogueManager::Start() {
    if (skipButton) skipButton->onClick.AddListener([this] { Skip(); });
    HideAllBubble();
}

void DialogueManager::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    Feedback::Sound("click_success");
    PlayNext();
}

void DialogueManager::PlayNext() {
    // With two entries, presses one and two show bubbles and the third changes the scene; with
    // none, the first press does.
    if (index >= static_cast<int>(dialogues.size())) {
        engine::SceneManager::LoadScene(senceName);
        return;
    }
    HideAllBubble();
    DialogueData& entry = dialogues[static_cast<std::size_t>(index)];
    if (entry.bubble) entry.bubble->SetActive(true);
    if (entry.text) entry.text->text = entry.content;
    ++index;
}

void DialogueManager::Skip() {
    engine::SceneManager::LoadScene(senceName);
}

void DialogueManager::HideAllBubble() {
    for (DialogueData& entry : dialogues)
        if (entry.bubble) entry.bubble->SetActive(false);
}

void DialogueManager::ResetDialogue() {
    index = 0;
    HideAllBubble();
}

}  // namespace game
