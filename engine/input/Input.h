#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Vector2.h"

namespace engine {

// The keys the game and the automation can press.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
};

// "D", "Escape", "Return", "Backspace", ...; None for a name that is no key.
KeyCode KeyCodeFromName(std::string_view name);

// One thing the player did, in the order it happened within a frame.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, Composition };
    Type type = Type::PointerMove;
    Vector2 position;  // pointer events: screen pixels, y-up
    KeyCode key = KeyCode::None;
    bool control = false;  // key events: Ctrl (or Cmd) held
    std::string text;      // Text: committed UTF-8; Composition: the input method's draft
};

// Pointer (mouse or first finger), keys and typed text, polled per frame. The platform (or the
// test driver) queues events at any time; the frame loop's input phase makes them this frame's.
class Input {
  public:
    // Queue for the next frame.
    static void Push(InputEvent event);
    static void PushPointerDown(Vector2 position);
    static void PushPointerUp(Vector2 position);
    static void PushPointerMove(Vector2 position);
    static void PushKey(KeyCode key, bool down, bool control = false);
    static void PushText(std::string text);
    static void PushComposition(std::string draft);

    // Start of a frame: queued events become this frame's, the held state follows them.
    static void BeginFrame();

    // This frame's view.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vector2 mousePosition();
    // Text committed this frame (UTF-8).
    static std::string inputString();
    // The events of this frame in order (the event system and input fields replay them).
    static const std::vector<InputEvent>& frameEvents();
};

}  // namespace engine
