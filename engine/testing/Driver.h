#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"

namespace engine {

// Plays the game as a player would, for scripts and end-to-end tests. Every operation that
// acts runs one frame of 1/60 s; failures come back as the error text ("" means done).
//
// PATH is a '/'-separated suffix of an object's path from its root ("HomeBGPanel/gotoMarketButton"
// or just "gotoMarketButton"); "name[i]" is the i-th active sibling of that name (from 0). Only
// active objects match; the first in tree order (depth first, active scene before the surviving
// objects) wins.
class Driver {
  public:
    static GameObject* Find(const std::string& path);

    // Pointer press and release at the centre of the object, through the real raycast:
    // "not found", "not interactable", or "blocked by NAME" when another object takes the press.
    static std::string Click(const std::string& path);
    // A key press and release ("D", "N", "Escape", "Return", "Backspace", ...).
    static std::string Key(const std::string& name);
    // Text typed into the focused input field, as the input method delivers it.
    static std::string Type(const std::string& text);
    // Moves a slider to `fraction` (0..1) of its range, raising its change notification.
    static std::string Slide(const std::string& path, double fraction);

    // The text shown by the object: its label, its input field, or the first label inside it.
    static std::optional<std::string> TextOf(const std::string& path);
    static std::optional<std::string> TextOf(const GameObject& object);
    static bool Active(const std::string& path);
    // How many active objects PATH matches ("GrillFoodView[0]/seasonEffectRoot/SeasonEffect"):
    // a count without the cost of a tree.
    static int Count(const std::string& path);
    // Names, active flags and texts of the subtree at PATH (every root when empty), nested.
    static OrderedJson Tree(const std::string& path = "");

    static std::string ClipboardText();
    static std::vector<std::string> TakeOpenedURLs();
    // A PNG of the current frame: "" or the error.
    static std::string Screenshot(const std::string& file);

    static void Frames(long long count);
};

}  // namespace engine
