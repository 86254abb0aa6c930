#pragma once

#include <string>

#include "game/Common/SaveTransfer/TransferCode.h"

namespace game {

// Moving a game between devices: the live game out as a code, a code's game in.

struct ExportedGame {
    std::string code;
    std::string file;  // where the code was kept (see transfer_files::KeepExport); "" if nowhere
};
// Saves the live game, then makes its code from the record as saved and keeps it as a file.
ExportedGame ExportGame();

inline constexpr const char* kBackupFailedMessage = "无法备份当前存档，未导入";
// Keeps the stored record in backups/ first; only then the imported record replaces it, is
// stored, and every service that took its state from the record takes it again. False with
// nothing changed when the backup could not be written; `backupFile` names it otherwise.
bool ImportGame(const transfer_code::ImportedGame& game, std::string& backupFile);

}  // namespace game
