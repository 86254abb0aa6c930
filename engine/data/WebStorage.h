#pragma once

#include <functional>
#include <string>

namespace engine {

// The browser keeps the page's files in memory; they survive a reload or a closed tab only once
// copied to IndexedDB. The page mounts the save folder from there before the game starts
// (web/glue.js). Nothing to do on other platforms.
namespace WebStorage {
// Copies the save folder to IndexedDB once the code running now has returned to the browser, so
// a write that follows in the same call is included; several calls make one copy.
void SchedulePersist();
// In the browser, offers `content` to the player as a file download named `name` and says true;
// elsewhere there is no page to offer it, and it says false.
bool OfferDownload(const std::string& name, const std::string& content);
// Whether the page can let the player choose a file (the browser only).
bool CanChooseFiles();
// Asks the page to let the player choose a text file; `chosen` gets its text once the page has
// read it (TakeChosenFile), or never when the player chooses none. Does nothing elsewhere.
void ChooseTextFile(std::function<void(const std::string&)> chosen);
// The page's answer to ChooseTextFile.
void TakeChosenFile(const std::string& text);
}  // namespace WebStorage

}  // namespace engine
