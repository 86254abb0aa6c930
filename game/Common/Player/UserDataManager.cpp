#include "game/Common/Player/UserDataManager.h"

#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/SeasonStock.h"
#include "game/Common/Player/TrainingDays.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}

std::string NowText() {
    return engine::DeviceClock::Now().ToString();
}

// Why the game cannot save, in the player's words.
std::string SaveProblemText(engine::PreferenceStore::WriteProblem problem) {
    using P = engine::PreferenceStore::WriteProblem;
    switch (problem) {
        case P::DiskFull:
            return "存储空间已满";
        case P::ReadOnly:
            return "存档文件夹不允许写入";
        case P::Unreadable:
            return "原有存档无法读取，为保护它不再写入";
        case P::NotKeptAside:
            return "原有存档无法备份，为保护它不再写入";
        default:
            return "写入存档时出错";
    }
}
}  // namespace

void UserDataManager::Awake() {
    if (!ClaimInstance()) return;
    std::optional<UserData> stored = ReadStoredRecord();
    if (stored) Tidy(*stored);
    hasGameToKeep_ = stored.has_value();
    userData_ = stored ? std::move(*stored) : UserData{};
}

void UserDataManager::Start() {
    if (!userData_.gameTimeData) {
        engine::Debug::Log("userData.gameTimeData==null");
        userData_.gameTimeData = std::make_shared<GameTimeData>();
    }
    if (userData_.seasonTimeDatas.empty()) FillSeasonStock(userData_);
}

void UserDataManager::OnApplicationQuit() {
    if (hasGameToKeep_) Save();
}

void UserDataManager::OnApplicationPause(bool paused) {
    if (paused && hasGameToKeep_) Save();
}

std::optional<UserData> UserDataManager::ReadStoredRecord() {
    if (!Store().HasKey(kStoreKey)) return std::nullopt;
    const bool isText = Store().HoldsString(kStoreKey);
    const bool repeated = Store().openedWithRepeatedKeys();
    const std::string text = Store().GetString(kStoreKey);
    UserData record;
    int refused = 0;
    const bool read = isText && engine::FromJsonOverwrite(text, record, kStoreKey, &refused);
    if (read && refused == 0 && !repeated) return record;
    // Whatever was not used goes aside as it was found before any save can write over it: the
    // record's own text when it is one, else the whole file.
    const std::string aside =
        isText && !repeated ? Store().KeepAside(kStoreKey, text) : Store().KeepOpenedFileAside();
    if (aside.empty()) {
        Store().RefuseWrites(engine::PreferenceStore::WriteProblem::NotKeptAside,
                             "the saved game could not be copied aside");
        engine::Debug::LogWarning(
            "the saved game ({}) could not be {} nor kept aside; the game plays on without saving",
            kStoreKey, read ? "read whole" : "read");
        return read ? std::optional<UserData>(std::move(record)) : std::nullopt;
    }
    if (read) {
        engine::Debug::LogWarning(
            "the saved game ({}) was read in part (see above); the original was kept as {}",
            kStoreKey, aside);
        return record;
    }
    // Safe in its own file now: the store forgets it, so later launches do not copy it again.
    Store().DeleteKey(kStoreKey);
    FlushStore();
    engine::Debug::LogWarning(
        "the saved game ({}) could not be read; it was kept as {}; a new game record is used",
        kStoreKey, aside);
    return std::nullopt;
}

bool UserDataManager::FlushStore() {
    if (Store().Flush()) return true;
    const engine::PreferenceStore::WriteProblem problem = Store().lastWriteProblem();
    const std::string cause = SaveProblemText(problem);
    if (toldSaveProblems_.insert(cause).second) {
        engine::Debug::LogError("the saved game could not be written: {}",
                                Store().lastWriteError());
        Feedback::Toast("无法保存游戏：" + cause + "。可以继续玩，但进度不会保存。", 1);
    }
    return false;
}

UserData UserDataManager::Load() {
    std::optional<UserData> stored = ReadStoredRecord();
    if (!stored) return UserData{};
    Tidy(*stored);
    return std::move(*stored);
}

void UserDataManager::Tidy(UserData& record) {
    training_days::KeepOnlyToday(record.runningCarClickTime, DateOf(record));
    DropOldestFixedCustomers(record.fixedCustomers);
}

void UserDataManager::FillSeasonStock(UserData& data) const {
    data.seasonTimeDatas.clear();
    const SeasonStock* seasons = SeasonStock::Living();
    if (!seasons) {
        ReportMissingService("SeasonManager");
        return;
    }
    data.seasonTimeDatas = seasons->EmptyStock();
}

void UserDataManager::InitUserData() {
    std::vector<AchievementData> achievements = std::move(userData_.achievementDatas);
    userData_ = UserData{};
    userData_.achievementDatas = std::move(achievements);
    FillSeasonStock(userData_);
    userData_.gameTimeData = std::make_shared<GameTimeData>();
    userData_.currentPower = userData_.maxPowerPerDay;
    userData_.saveTimeStr = NowText();
    SaveInit();
}

bool UserDataManager::Write(const UserData& data) {
    if (batchDepth_ > 0 && &data == &userData_) {
        batchedWrite_ = true;
        return true;
    }
    Store().SetString(kStoreKey, engine::ToJson(data));
    hasGameToKeep_ = true;
    return FlushStore();
}

void UserDataManager::EndSaveBatch() {
    if (--batchDepth_ > 0 || !batchedWrite_) return;
    batchedWrite_ = false;
    Write(userData_);
}

void UserDataManager::Save() {
    Save(userData_);
}

void UserDataManager::Save(UserData& data) {
    // Like Today(): without a running clock the record keeps the time it holds.
    if (const GameTimeManager* clock = GameTimeManager::Instance) {
        if (!data.gameTimeData) data.gameTimeData = std::make_shared<GameTimeData>();
        GameTimeData& saved = *data.gameTimeData;
        const GameTimeData& live = *clock->data;
        saved.day = live.day;
        saved.month = live.month;
        saved.year = live.year;
        saved.weekDay = live.weekDay;
        saved.hour = live.hour;
        saved.minute = live.minute;
    }
    // The settings show when the game last saved: a save that wrote nothing leaves that time.
    std::string lastSaved = std::exchange(data.saveTimeStr, NowText());
    if (!Write(data)) data.saveTimeStr = std::move(lastSaved);
}

void UserDataManager::SaveInit() {
    Write(userData_);
}

void UserDataManager::SaveIsFirstPlay() {
    SaveInit();
}

void UserDataManager::saveDate(std::shared_ptr<GameTimeData> gameTimeData) {
    if (!gameTimeData) {
        engine::Debug::LogWarning("saveDate without a clock record; nothing was written");
        return;
    }
    userData_.gameTimeData = std::move(gameTimeData);
    Write(userData_);
}

void UserDataManager::SaveMusicVolume(float volume) {
    userData_.musicVolume = volume;
    FlushStore();
}

void UserDataManager::SaveSoundVolume(float volume) {
    userData_.soundVolume = volume;
    FlushStore();
}

void UserDataManager::DeleteSave() {
    Store().DeleteKey(kStoreKey);
    FlushStore();
    hasGameToKeep_ = false;
}

CalendarDate UserDataManager::Today() const {
    if (GameTimeManager::Instance) return GameTimeManager::Instance->Today();
    return DateOf(userData_);
}

CalendarDate UserDataManager::DateOf(const UserData& record) {
    const GameTimeData saved = record.gameTimeData ? *record.gameTimeData : GameTimeData{};
    return {saved.year, saved.month, saved.day};
}

bool HasPhoneProduct(PhoneProductId id) {
    const UserDataManager* store = RequireService<UserDataManager>("UserDataManager");
    return store && store->HasPhoneProduct(id);
}

}  // namespace game
