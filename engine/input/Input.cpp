/*
 * Turns events queued at any moment into a stable view of one frame. The Push functions only
 * append to a queue; BeginFrame makes that queue the current frame and replays it into key and
 * pointer state, which the getters then read until the next BeginFrame. Both lists and all the
 * state live in one State object, which an engine reset replaces with a fresh one.
 */
#include "engine/input/Input.h"

#include <array>
#include <utility>

#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {

// End has to stay the last key in KeyCode, as the arrays below are sized from it and indexed by
// key without a range check.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::End) + 1;

struct State {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> frame;
    // Held lasts from frame to frame until a release arrives, while down and up describe the
    // current frame only.
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 pointer;
};

State& Get() {
    static State state;
    return state;
}
const OnReset kInputReset{ResetStage::Engine, "input", [] { Get() = State{}; }};

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}

void PushPointer(InputEvent::Type type, Vector2 position) {
    InputEvent e;
    e.type = type;
    e.position = position;
    Input::Push(std::move(e));
}

void PushTyped(InputEvent::Type type, std::string text) {
    InputEvent e;
    e.type = type;
    e.text = std::move(text);
    Input::Push(std::move(e));
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        // Letters and digits rely on KeyCode listing them in unbroken runs. For "d", 'd' - 'a' is
        // 3 and A is 1, which gives 4, the value of D.
        if (c >= 'A' && c <= 'Z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    static constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
        {"Escape", KeyCode::Escape},    {"Return", KeyCode::Return},
        {"Enter", KeyCode::Return},     {"Backspace", KeyCode::Backspace},
        {"Delete", KeyCode::Delete},    {"Tab", KeyCode::Tab},
        {"Space", KeyCode::Space},      {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow},   {"Home", KeyCode::Home},
        {"End", KeyCode::End},
    };
    // Longer names must match exactly, case included: "escape" gives None, though "d" and "D" both
    // give D.
    for (const auto& [text, key] : kNamed)
        if (text == name) return key;
    return KeyCode::None;
}

void Input::Push(InputEvent event) {
    Get().queued.push_back(std::move(event));
}

void Input::PushPointerDown(Vector2 position) {
    PushPointer(InputEvent::Type::PointerDown, position);
}

void Input::PushPointerUp(Vector2 position) {
    PushPointer(InputEvent::Type::PointerUp, position);
}

void Input::PushPointerMove(Vector2 position) {
    PushPointer(InputEvent::Type::PointerMove, position);
}

void Input::PushKey(KeyCode key, bool down, bool control) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    e.control = control;
    Push(std::move(e));
}

void Input::PushText(std::string text) {
    PushTyped(InputEvent::Type::Text, std::move(text));
}

void Input::PushComposition(std::string draft) {
    PushTyped(InputEvent::Type::Composition, std::move(draft));
}

void Input::BeginFrame() {
    State& s = Get();
    s.frame.clear();
    // With frame just cleared, the swap leaves the queue empty and lets both lists keep their
    // storage. Anything pushed from here on waits for the next BeginFrame.
    s.frame.swap(s.queued);
    s.down.fill(false);
    s.up.fill(false);
    s.pointerDown = s.pointerUp = false;
    for (const InputEvent& e : s.frame) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                // A press and release within one frame leave pointerDown and pointerUp both true
                // and pointerHeld false, and the pointer ends at the last position reported.
                s.pointerDown = s.pointerHeld = true;
                s.pointer = e.position;
                break;
            case InputEvent::Type::PointerUp:
                s.pointerUp = true;
                s.pointerHeld = false;
                s.pointer = e.position;
                break;
            case InputEvent::Type::PointerMove:
                s.pointer = e.position;
                break;
            case InputEvent::Type::KeyDown:
                // A repeated KeyDown for a key already held sets down again, so GetKeyDown reports
                // key repeats as well.
                s.down[Index(e.key)] = s.held[Index(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                s.up[Index(e.key)] = true;
                s.held[Index(e.key)] = false;
                break;
            case InputEvent::Type::Text:
            // Typed text changes no state here; it is read from the frame's events.
            case InputEvent::Type::Composition:
                break;
        }
    }
}

bool Input::GetKeyDown(KeyCode key) {
    return Get().down[Index(key)];
}

bool Input::GetKey(KeyCode key) {
    // Down is included so that a key tapped and released within one frame still counts as pressed
    // for that frame.
    return Get().held[Index(key)] || Get().down[Index(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return Get().up[Index(key)];
}

bool Input::GetMouseButtonDown(int button) {
    // Only button 0 is tracked; other numbers give false.
    return button == 0 && Get().pointerDown;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && (Get().pointerHeld || Get().pointerDown);
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Get().pointerUp;
}

Vector2 Input::mousePosition() {
    return Get().pointer;
}

std::string Input::inputString() {
    std::string typed;
    // Several text events join in order, so "a" then "b" reads "ab"; composition drafts are left
    // out.
    for (const InputEvent& e : Get().frame)
        if (e.type == InputEvent::Type::Text) typed += e.text;
    return typed;
}

const std::vector<InputEvent>& Input::frameEvents() {
    // The next BeginFrame refills this same list, so a caller that needs the events for longer has
    // to copy them.
    return Get().frame;
}

}  // namespace engine
