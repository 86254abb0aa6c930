/*
 * Edits one line of UTF-8 text by decoding it to code points, changing those and encoding them
 * again, so the caret and the limit count code points, not bytes. While the field is focused,
 * Update feeds the frame's events to Insert and HandleKey; their edits go through Replace, which
 * stores the text and raises onValueChanged. Show then copies text, composition and caret to the
 * Text component. Focus and the EventSystem's selection drive each other, and focused_ keeps the
 * two from calling back and forth without end.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::vector<char32_t> OneLine(const std::string& text) {
    std::vector<char32_t> chars = utf8::Decode(text);
    // Control characters below the space go as well, so a tab between two words is removed, not
    // turned into a space.
    std::erase_if(chars, [](char32_t c) { return c == '\n' || c == '\r' || c < ' '; });
    return chars;
}

}  // namespace

void InputField::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compared after the cut to the limit: with a limit of 3 and the text "abc", setting "abcd"
    // raises nothing.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    std::vector<char32_t> chars = OneLine(text);
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit)
        chars.resize(characterLimit);
    text_ = utf8::Encode(chars);
    // The caret goes to the end even when the text stays the same.
    caret_ = static_cast<int>(chars.size());
    Show();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before the selection call below, which comes back here through OnSelect and must return
    // at once.
    focused_ = true;
    caret_ = static_cast<int>(utf8::Decode(text_).size());
    if (const auto* rt = gameObject()->GetComponent<RectTransform>()) {
        const Rect r = rt->screenRect();
        const float area[4] = {r.x, r.y, r.width, r.height};
        TextInput::Start(area);
    } else {
        TextInput::Start();
    }
    if (EventSystem::currentSelectedGameObject() != gameObject())
        EventSystem::SetSelectedGameObject(gameObject());
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first for the same reason: dropping the selection calls OnDeselect, which leads back
    // here.
    focused_ = false;
    // An unfinished composition is discarded, so onEndEdit reports only text that was committed.
    draft_.clear();
    TextInput::Stop();
    if (EventSystem::currentSelectedGameObject() == gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    Show();
    // Raised last, when the field has already let go of the keyboard and the selection, so a
    // listener sees the finished state.
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    // Disabling a focused field ends its edit and therefore raises onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Replace(std::vector<char32_t> chars, int caret) {
    const std::string next = utf8::Encode(chars);
    // The caret is set before the notification, so a listener that calls SetText has the last word
    // on both text and caret.
    caret_ = std::clamp(caret, 0, static_cast<int>(chars.size()));
    if (next == text_) return;
    text_ = next;
    onValueChanged.Invoke(text_);
}

void InputField::Insert(const std::string& typed) {
    std::vector<char32_t> chars = utf8::Decode(text_);
    std::vector<char32_t> added = OneLine(typed);
    if (characterLimit > 0) {
        // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. The lower
        // bound of 0 covers text that is already over a limit lowered later.
        const int room = std::max(0, characterLimit - static_cast<int>(chars.size()));
        if (static_cast<int>(added.size()) > room) added.resize(room);
    }
    if (added.empty()) return;
    const int at = std::clamp(caret_, 0, static_cast<int>(chars.size()));
    chars.insert(chars.begin() + at, added.begin(), added.end());
    Replace(std::move(chars), at + static_cast<int>(added.size()));
}

void InputField::HandleKey(const InputEvent& e) {
    std::vector<char32_t> chars = utf8::Decode(text_);
    const int size = static_cast<int>(chars.size());
    const int at = std::clamp(caret_, 0, size);
    switch (e.key) {
        case KeyCode::Backspace:
            if (at > 0) {
                // The caret stands between characters: at 2 in "abc", Backspace removes the "b"
                // and Delete removes the "c".
                chars.erase(chars.begin() + at - 1);
                Replace(std::move(chars), at - 1);
            }
            break;
        case KeyCode::Delete:
            if (at < size) {
                chars.erase(chars.begin() + at);
                Replace(std::move(chars), at);
            }
            break;
        case KeyCode::LeftArrow:
            caret_ = std::max(0, at - 1);
            break;
        case KeyCode::RightArrow:
            caret_ = std::min(size, at + 1);
            break;
        case KeyCode::Home:
            caret_ = 0;
            break;
        case KeyCode::End:
            caret_ = size;
            break;
        case KeyCode::Return:
        // Escape keeps the edited text just as Return does; nothing is restored.
        case KeyCode::Escape:
            DeactivateInputField();
            break;
        case KeyCode::V:
            // Without Control the key does nothing here, as typed letters arrive as Text events.
            if (e.control) Insert(Clipboard::GetText());
            break;
        default:
            break;
    }
}

void InputField::Update() {
    Selectable::Update();
    if (focused_) {
        for (const InputEvent& e : Input::frameEvents()) {
            // An earlier event of the same frame, such as Return, may have ended the edit; the
            // remaining ones are then no longer for this field.
            if (!focused_) break;
            if (e.type == InputEvent::Type::Text) {
                // Committed text takes the place of the composition, which would otherwise be
                // shown beside it.
                draft_.clear();
                Insert(e.text);
            } else if (e.type == InputEvent::Type::Composition) {
                draft_ = e.text;
            } else if (e.type == InputEvent::Type::KeyDown) {
                HandleKey(e);
            }
        }
    }
    // Runs each update even without input, because the caret's blinking depends on the time.
    Show();
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty() && draft_.empty());
    if (!textComponent) return;
    if (!focused_) {
        textComponent->text = text_;
        textComponent->caretIndex = -1;
        return;
    }
    std::vector<char32_t> shown = utf8::Decode(text_);
    const int at = std::clamp(caret_, 0, static_cast<int>(shown.size()));
    const std::vector<char32_t> draft = utf8::Decode(draft_);
    // The composition is placed at the caret in the shown copy only; text_ stays as it was.
    shown.insert(shown.begin() + at, draft.begin(), draft.end());
    textComponent->text = utf8::Encode(shown);
    // The caret blinks on unscaled time, so it still blinks while the game is paused.
    const bool caretOn = static_cast<long long>(Time::unscaledTime() * 2) % 2 == 0;
    // The caret is drawn behind the composition: caret 2 with a draft of 3 characters gives index
    // 5. It is on for half a second and off for the next, with -1 meaning hidden.
    textComponent->caretIndex = caretOn ? at + static_cast<int>(draft.size()) : -1;
}

}  // namespace engine
