#pragma once

namespace engine {

// The browser keeps the page's files in memory; they survive a reload or a closed tab only once
// copied to IndexedDB. The page mounts the save folder from there before the game starts
// (web/glue.js). Nothing to do on other platforms.
namespace WebStorage {
// Copies the save folder to IndexedDB once the code running now has returned to the browser, so
// a write that follows in the same call is included; several calls make one copy.
void SchedulePersist();
}  // namespace WebStorage

}  // namespace engine
