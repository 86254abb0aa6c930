#pragma once

#include <string>

namespace game {

// Opens an address of the game's settings: a web address ("https://...", "mailto:...") as it
// stands, a path without a scheme ("pages/guide.html") as a page shipped in the asset folder.
void OpenGamePage(const std::string& address);

}  // namespace game
