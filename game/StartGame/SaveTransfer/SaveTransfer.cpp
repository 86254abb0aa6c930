#include "game/StartGame/SaveTransfer/SaveTransfer.h"

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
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
    GameTimeManager::Instance->InitTime();
    SettlementManager::Instance->TakeRecordAccounts();
    TaskManager::Instance->RestoreFinishedTasks();
    TalkDialogueTypeManager::Instance->InitData();
    TalkDialogueTypeManager::Instance->MarkUnlockedTalksPlayed();
    AchievementManager::Instance->TakeRecordProgress();
    CartManager2::Instance->Clear();
    EnterGame();
}

}  // namespace

ExportedGame ExportGame() {
    UserDataManager& store = *UserDataManager::Instance;
    store.Save();
    ExportedGame exported;
    exported.code = transfer_code::Encode(engine::ToJson(store.GetUserData()));
    exported.file = transfer_files::KeepExport(exported.code);
    return exported;
}

bool ImportGame(const transfer_code::ImportedGame& game, std::string& backupFile) {
    UserDataManager& store = *UserDataManager::Instance;
    backupFile = transfer_files::KeepBackup(StoredRecordText(store));
    if (backupFile.empty()) return false;
    store.ReplaceRecord(game.record, game.json);
    RestartFromRecord();
    return true;
}

}  // namespace game
