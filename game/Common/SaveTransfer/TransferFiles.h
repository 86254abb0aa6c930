#pragma once

#include <string>

namespace game::transfer_files {

// The files a save transfer leaves in the data folder, named by the device clock alone (a
// second export in the same second gets "-2"), never by anything typed. Each returns the name
// written relative to the data folder, or "" (logged) when it could not be written.

// "exports/nightgrill-YYYYMMDD-HHMMSS.txt" holding the code; in the browser the file is
// offered as a download of that name instead and its bare name returned.
std::string KeepExport(const std::string& code);
// "backups/USER_DATA-YYYYMMDD-HHMMSS.json": the record an import replaces, as it was stored
// (in the browser the data folder lives in IndexedDB).
std::string KeepBackup(const std::string& recordJson);

}  // namespace game::transfer_files
