// Text typed into a focused input field, mixed with editing keys (bytes 1 to 7 stand for
// Backspace, Delete, Left, Right, Home, End and a paste): the field's text stays valid UTF-8
// within its limit and the caret stays inside it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"

namespace {

using engine::KeyCode;

engine::InputField& Field() {
    // The initialiser runs on the first call only, so the engine is reset once and each later
    // input works on the same field.
    static engine::InputField* field = [] {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        engine::EventSystem::InstallInputPhase();
        engine::GameObject* canvas = engine::CreateCanvas("Canvas", nullptr);
        engine::GameObject* o = engine::CreateUIObject("field", canvas);
        o->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 60});
        auto* made = o->AddComponent<engine::InputField>();
        made->textComponent = engine::CreateUIObject("Text", o)->AddComponent<engine::Text>();
        return made;
    }();
    return *field;
}

// The code must be 1 to 7: code - 1 indexes the table, so 1 gives Backspace and 6 gives End, while
// 0 would index outside it.
void PushEditKey(std::uint8_t code) {
    static constexpr KeyCode kKeys[] = {KeyCode::Backspace,  KeyCode::Delete, KeyCode::LeftArrow,
                                        KeyCode::RightArrow, KeyCode::Home,   KeyCode::End};
    if (code <= 6) {
        engine::Input::PushKey(kKeys[code - 1], true);
    } else {
        engine::Input::PushKey(KeyCode::V, true, true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    engine::InputField& field = Field();
    // Gives 0 to 15, so a first byte of 37 sets a limit of 5; at 0 the length check below is
    // skipped.
    field.characterLimit = data[0] % 16;
    field.SetTextWithoutNotify("");
    field.ActivateInputField();
    std::string typed;
    std::string pasted;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] >= 1 && data[i] <= 7) {
            // The run typed so far goes in ahead of the key, keeping the order of the bytes: "ab",
            // 1, "c" pushes "ab", Backspace, then "c".
            if (!typed.empty()) engine::Input::PushText(typed);
            // A paste offers the run just typed, which is empty when 7 directly follows another
            // editing key.
            if (data[i] == 7) engine::Clipboard::SetText(typed);
            typed.clear();
            PushEditKey(data[i]);
        } else {
            typed.push_back(static_cast<char>(data[i]));
        }
    }
    // A run at the end of the input has no editing key after it to push it.
    if (!typed.empty()) engine::Input::PushText(typed);
    engine::Engine::Step(1.0 / 60.0);

    const std::string& text = field.text();
    const auto chars = engine::utf8::Decode(text);
    // Decoding turns a malformed byte into U+FFFD, which encodes to three other bytes, so the
    // round trip differs.
    if (engine::utf8::Encode(chars) != text) std::abort();  // not valid UTF-8
    // The limit counts code points, not bytes.
    if (field.characterLimit > 0 && chars.size() > std::size_t(field.characterLimit)) std::abort();
    if (field.caretPosition() < 0 || std::size_t(field.caretPosition()) > chars.size())
        std::abort();
    engine::Debug::TakeCaptured();
    return 0;
}
