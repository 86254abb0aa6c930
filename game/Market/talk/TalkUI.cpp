/*
 * Plays one due talk line by line and reports it as played at the end. Start fetches the talk and
 * copies its lines, ResetDialogue opens the screen on the first of them, and each press in Update
 * moves on through PlayNext. The played flag is set only after the last line, so a talk left
 * halfway is still due.
 */
#include "game/Market/talk/TalkUI.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

constexpr engine::Color kListening{0.55f, 0.55f, 0.6f, 1.0f};

// Lets the optional bubbles be left unset; the texts and figures in Say have no such check and
// must be set.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TalkUI::Start() {
    TalkDialogueTypeManager* talks = RequireService<TalkDialogueTypeManager>();
    if (!talks) return;
    talkDialogueType = talks->getCurrentTalkDialogueType();
    if (!talkDialogueType) {
        gameObject()->SetActive(false);
        engine::Debug::Log("TalkUIStart");
        return;
    }
    dialogues = talkDialogueType->dialogues;
    ResetDialogue();
}

void TalkUI::Update() {
    // Once the talk is over, a press belongs to the market alone.
    if (!talkRoot || !talkRoot->activeSelf() || !engine::Input::GetMouseButtonDown(0)) return;
    Feedback::Sound("click_success");
    PlayNext();
}

void TalkUI::ResetDialogue() {
    index = 0;
    talkRoot->SetActive(true);
    PlayNext();
}

void TalkUI::PlayNext() {
    if (index < static_cast<int>(dialogues.size())) {
        Say(dialogues[static_cast<std::size_t>(index)]);
        ++index;
        return;
    }
    talkRoot->SetActive(false);
    if (!talkDialogueType) return;
    engine::Debug::Log("对话结束: {} 的对话", static_cast<int>(talkDialogueType->fGoodsId));
    if (TalkDialogueTypeManager* talks = RequireService<TalkDialogueTypeManager>())
        talks->updateTalkDialogueTyped(talkDialogueType);
}

void TalkUI::Say(const DialogueData& line) {
    engine::Text* speaking = line.isLeft ? shopTalk : roleTalk;
    engine::Text* silent = line.isLeft ? roleTalk : shopTalk;
    speaking->text = line.content;
    speaking->gameObject()->SetActive(true);
    silent->gameObject()->SetActive(false);
    Show(shopBubble, line.isLeft);
    Show(roleBubble, !line.isLeft);
    shopper->color = line.isLeft ? engine::Color::white() : kListening;
    role->color = line.isLeft ? kListening : engine::Color::white();
}

}  // namespace game
