#pragma once

#include <functional>
#include <memory>

#include "engine/core/Service.h"
#include "game/Common/GameTime/Calendar.h"
#include "game/Common/Player/CodesAndProducts.h"
#include "game/Common/Player/CountersAndLogs.h"
#include "game/Common/Player/DayHistory.h"
#include "game/Common/Player/MoneyAndStamina.h"
#include "game/Common/Player/RecordStorage.h"
#include "game/Common/Player/RegularCustomers.h"
#include "game/Common/Player/StockLedger.h"
#include "game/Common/Player/TasksAndAchievements.h"
#include "game/Common/Player/UserData.h"

namespace game {

// The live record, held in a base of its own so it is made before the parts that work on it.
struct LiveRecord {
    UserData userData_;
};

// Owns the live game record and writes it to the preference store under "USER_DATA".
// Every other part of the game reads and changes the record through GetUserData and the
// operations of the manager's parts: each part has one job, works on the live record, saves
// with the manager's Save and looks no service up. The parts are bases, so every operation keeps
// its one name on the manager. Stock operations save at once; money, stamina and counters reach
// storage with the next save of any kind (or when the app quits or goes to the background).
class UserDataManager : public engine::Service<UserDataManager>,
                        private LiveRecord,
                        public StockLedger,
                        public MoneyAndStamina,
                        public CountersAndLogs,
                        public TasksAndAchievements,
                        public RegularCustomers,
                        public CodesAndProducts,
                        public DayHistory {
  public:
    static constexpr const char* kStoreKey = "USER_DATA";

    UserDataManager();

    // The stored record, or a new one with defaults (not written) when there is none. Text
    // that cannot be read is kept aside beside the store so no later save destroys it.
    UserData Load();
    UserData& GetUserData() { return userData_; }
    const UserData& GetUserData() const { return userData_; }
    // A new game: defaults, seasonings from the catalogue with no uses, today's clock record;
    // the achievements reached so far carry over. Written at once.
    void InitUserData();
    // Another game's record, already read whole from `json`, takes the live record's place, and
    // `json` is stored byte for byte, as the other device wrote it.
    void ReplaceRecord(UserData record, const std::string& json);
    // Full save: copies the live clock's date and time of day, stamps saveTimeStr, writes.
    void Save();
    void Save(UserData& data);
    // Writes the record as it is: no clock copy, no time stamp.
    void SaveInit();
    void SaveIsFirstPlay();
    // The record takes the clock's own record (the same object) and is written as it is.
    void saveDate(std::shared_ptr<GameTimeData> gameTimeData);
    // Set the volume in the record and flush the store; the record follows with the next save.
    void SaveMusicVolume(float volume);
    void SaveSoundVolume(float volume);
    void DeleteSave();
    // The clock's date, or the record's when no clock runs.
    CalendarDate Today() const;
    // While the returned guard lives, the record's saves are held back and made once when it
    // ends: a group of changes (a day advance) reaches storage whole or not at all.
    class SaveBatch {
      public:
        explicit SaveBatch(UserDataManager& store) : store_(&store) {
            store_->storage_.HoldWrites();
        }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
        ~SaveBatch() { store_->storage_.EndHold(); }

      private:
        UserDataManager* store_;
    };
    [[nodiscard]] SaveBatch BatchSaves() { return SaveBatch(*this); }

    // While the stall is open every write of the record keeps its evening as `capture` gives it
    // at the moment of the write; empty: writes keep the record's evening as it stands.
    void KeepEveningFrom(std::function<EveningRecord()> capture) {
        eveningCapture_ = std::move(capture);
    }

    // Money, stamina and counters changed since the last save must survive the app being
    // closed or sent to the background: both wait for the last write.
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

  protected:
    void Awake() override;
    // Hears how the writes done since the last frame ended.
    void Update() override;
    void OnDestroy() override;
    // Completes a first-launch record with the seasoning stock (does not save).
    void Start() override;

  private:
    // What a record of an older version holds that no rule reads any more goes as it is loaded.
    static void Tidy(UserData& record);
    static CalendarDate DateOf(const UserData& record);
    void FillSeasonStock(UserData& data) const;

    RecordStorage storage_;
    std::function<EveningRecord()> eveningCapture_;
};

// Whether the player owns the phone product (false while no record is loaded).
bool HasPhoneProduct(PhoneProductId id);

}  // namespace game
