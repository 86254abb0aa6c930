/*
 * Holds the live game record: loads it in Awake, completes it in Start and hands it to the storage
 * object for writing. The constructor gives the parts a reference to that one record, and those
 * that save a callback to Save, so their changes land in the same object. Save copies a running
 * clock's date and time into the record first, while SaveInit and saveDate write it without that
 * copy. A record from storage or from another game goes through Tidy before it becomes the live
 * one.
 */
#include "game/Common/Player/UserDataManager.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/SeasonStock.h"
#include "game/Common/Player/TrainingDays.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
std::string NowText() {
    return engine::DeviceClock::Now().ToString();
}

// How the parts save: a full save of the live record.
std::function<void()> SaveOf(UserDataManager* store) {
    return [store] { store->Save(); };
}
}  // namespace

// The callbacks capture `this` while the bases are still being built, before storage_ exists, so a
// part may only keep them during construction and call them later.
UserDataManager::UserDataManager()
    : StockLedger(userData_, SaveOf(this), [this] { return Today(); }),
      MoneyAndStamina(userData_, SaveOf(this)),
      CountersAndLogs(userData_, SaveOf(this)),
      TasksAndAchievements(userData_, SaveOf(this)),
      RegularCustomers(userData_),
      CodesAndProducts(userData_, SaveOf(this)),
      DayHistory(userData_),
      storage_(kStoreKey, userData_) {
    // eveningCapture_ is looked at on each call, so a capture set or emptied later through
    // KeepEveningFrom takes effect without setting this hook again.
    storage_.SetBeforeLiveWrite([this] {
        if (eveningCapture_) userData_.evening = eveningCapture_();
    });
}

// An object that fails to claim the instance stops here: it neither listens nor reads storage, and
// keeps the default record.
void UserDataManager::Awake() {
    if (!ClaimInstance()) return;
    storage_.Listen();
    std::optional<UserData> stored = storage_.Read();
    if (stored) {
        Tidy(*stored);
        storage_.KeepReadGame();
    }
    userData_ = stored ? std::move(*stored) : UserData{};
}

void UserDataManager::Start() {
    if (!userData_.gameTimeData) {
        engine::Debug::Log("userData.gameTimeData==null");
        userData_.gameTimeData = std::make_shared<GameTimeData>();
    }
    // An empty list means the stock was never filled; one with entries keeps its counts.
    if (userData_.seasonTimeDatas.empty()) FillSeasonStock(userData_);
}

void UserDataManager::Update() {
    engine::PreferenceStore::Instance().CollectWrites();
}

void UserDataManager::OnDestroy() {
    // Only the claimed instance began listening in Awake, so another copy must not end it.
    if (Instance == this) storage_.StopListening();
    Service::OnDestroy();
}

void UserDataManager::OnApplicationQuit() {
    if (storage_.HasGameToKeep()) Save();
    // Waits even when no save was made here, since earlier writes may still be under way.
    engine::PreferenceStore::Instance().WaitForWrites();
}

void UserDataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (storage_.HasGameToKeep()) Save();
    // The system may end a program in the background without a word.
    engine::PreferenceStore::Instance().WaitForWrites();
}

// The result is separate from the live record, which stays unchanged.
UserData UserDataManager::Load() {
    std::optional<UserData> stored = storage_.Read();
    if (!stored) return UserData{};
    Tidy(*stored);
    return std::move(*stored);
}

// The day comes from the record's own clock data, not from Today(), because the record may not be
// the live one: a record dated 22 May 2026 keeps "20260522" and drops "20260521".
void UserDataManager::Tidy(UserData& record) {
    training_days::KeepOnlyToday(record.runningCarClickTime, DateOf(record));
    DropOldestFixedCustomers(record.fixedCustomers);
}

void UserDataManager::FillSeasonStock(UserData& data) const {
    // Cleared before the lookup, so without a SeasonStock the list stays empty and a later Start
    // that finds it empty tries again.
    data.seasonTimeDatas.clear();
    const SeasonStock* seasons = SeasonStock::Living();
    if (!seasons) {
        ReportMissingService("SeasonManager");
        return;
    }
    data.seasonTimeDatas = seasons->EmptyStock();
}

void UserDataManager::InitUserData() {
    // Moved out first, because the next line replaces the whole record.
    std::vector<AchievementData> achievements = std::move(userData_.achievementDatas);
    userData_ = UserData{};
    userData_.achievementDatas = std::move(achievements);
    FillSeasonStock(userData_);
    userData_.gameTimeData = std::make_shared<GameTimeData>();
    userData_.currentPower = userData_.maxPowerPerDay;
    userData_.saveTimeStr = NowText();
    // Save would copy a running clock's date and time over the fresh gameTimeData, so the record
    // is written as it stands.
    SaveInit();
}

// Tidy changes only the live record; the stored text keeps what Tidy dropped until the next write
// of the record.
void UserDataManager::ReplaceRecord(UserData record, const std::string& json) {
    Tidy(record);
    userData_ = std::move(record);
    storage_.WriteText(json, userData_.saveTimeStr);
}

void UserDataManager::Save() {
    Save(userData_);
}

void UserDataManager::Save(UserData& data) {
    // Like Today(): without a running clock the record keeps the time it holds.
    if (const GameTimeManager* clock = FindService<GameTimeManager>()) {
        if (!data.gameTimeData) data.gameTimeData = std::make_shared<GameTimeData>();
        // The fields are copied into the object the record already points to. After saveDate that
        // may be the clock's own object, and then the copies change nothing.
        GameTimeData& saved = *data.gameTimeData;
        const GameTimeData& live = *clock->data;
        saved.day = live.day;
        saved.month = live.month;
        saved.year = live.year;
        saved.weekDay = live.weekDay;
        saved.hour = live.hour;
        saved.minute = live.minute;
    }
    // The settings show when the game last saved: a write that fails gives back the time of
    // the last that worked.
    data.saveTimeStr = NowText();
    storage_.Write(data);
}

void UserDataManager::SaveInit() {
    storage_.Write(userData_);
}

void UserDataManager::SaveIsFirstPlay() {
    SaveInit();
}

void UserDataManager::saveDate(std::shared_ptr<GameTimeData> gameTimeData) {
    if (!gameTimeData) {
        engine::Debug::LogWarning("saveDate without a clock record; nothing was written");
        return;
    }
    // The object is shared, so later changes to it show in the record without another call.
    userData_.gameTimeData = std::move(gameTimeData);
    storage_.Write(userData_);
}

void UserDataManager::SaveMusicVolume(float volume) {
    userData_.musicVolume = volume;
    storage_.Flush();
}

void UserDataManager::SaveSoundVolume(float volume) {
    userData_.soundVolume = volume;
    storage_.Flush();
}

void UserDataManager::DeleteSave() {
    storage_.Delete();
}

// The stock ledger gets its day from here through the callback set in the constructor.
CalendarDate UserDataManager::Today() const {
    if (const GameTimeManager* clock = FindService<GameTimeManager>()) return clock->Today();
    return DateOf(userData_);
}

CalendarDate UserDataManager::DateOf(const UserData& record) {
    // A record without clock data gets the date of a default GameTimeData.
    const GameTimeData saved = record.gameTimeData ? *record.gameTimeData : GameTimeData{};
    return {saved.year, saved.month, saved.day};
}

bool HasPhoneProduct(PhoneProductId id) {
    const UserDataManager* store = RequireService<UserDataManager>();
    return store && store->HasPhoneProduct(id);
}

}  // namespace game
