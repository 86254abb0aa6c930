/*
 * Turns the live game into a code and puts a code's game in place of the current one. Export
 * saves, encodes the record and keeps the code as a file. Import backs up the stored record,
 * replaces it, then has the running services reload their state from the new one.
 */
#include "game/StartGame/SaveTransfer/SaveTransfer.h"

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/SaveTransfer/TransferFiles.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/talk/TalkDialogueTypeManager.h"
#include "game/StartGame/NewGame.h"

namespace game {

namespace {

// What the store holds now, as it holds it; the live record's text when nothing is stored.
std::string StoredRecordText(const UserDataManager& store) {
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Instance();
    if (prefs.HoldsString(UserDataManager::kStoreKey))
        return prefs.GetString(UserDataManager::kStoreKey);
    return engine::ToJson(store.GetUserData());
}

// The services that read the record when they start read the new one, as on a launch with it.
void RestartFromRecord() {
    // Each service is looked up on its own, so a missing one is skipped and the others still
    // restart.
    if (auto* time = RequireService<GameTimeManager>()) time->InitTime();
    if (auto* accounts = RequireService<SettlementManager>()) accounts->TakeRecordAccounts();
    if (auto* tasks = RequireService<TaskManager>()) tasks->RestoreFinishedTasks();
    if (auto* talks = RequireService<TalkDialogueTypeManager>()) {
        talks->InitData();
        // Must follow InitData, which makes the talks due again; the talks the imported game has
        // already unlocked are then marked as played.
        talks->MarkUnlockedTalksPlayed();
    }
    if (auto* achievements = RequireService<AchievementManager>())
        achievements->TakeRecordProgress();
    // The cart was filled in the replaced game, so its contents must not carry over.
    if (auto* cart = RequireService<CartManager2>()) cart->Clear();
    // Comes after RestoreFinishedTasks, because the goods locks are computed from the finished
    // tasks.
    EnterGame();
}

}  // namespace

ExportedGame ExportGame() {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return {};
    UserDataManager& store = *found;
    store.Save();
    ExportedGame exported;
    exported.code = transfer_code::Encode(engine::ToJson(store.GetUserData()));
    // An empty file name means the code was not kept as a file; the code itself is still returned
    // and usable.
    exported.file = transfer_files::KeepExport(exported.code);
    return exported;
}

bool ImportGame(const transfer_code::ImportedGame& game, std::string& backupFile) {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return false;
    UserDataManager& store = *found;
    // The backup has to be written before ReplaceRecord, which overwrites the text it copies. An
    // empty name counts as a failed backup and stops the import with the record untouched.
    backupFile = transfer_files::KeepBackup(StoredRecordText(store));
    if (backupFile.empty()) return false;
    store.ReplaceRecord(game.record, game.json);
    RestartFromRecord();
    return true;
}

}  // namespace game
