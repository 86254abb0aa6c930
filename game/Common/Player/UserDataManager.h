#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "game/Common/GameTime/Calendar.h"
#include "game/Common/Player/GoodsItem.h"
#include "game/Common/Player/UserData.h"

namespace game {

// Owns the live game record and writes it to the preference store under "USER_DATA".
// Every other part of the game reads and changes the record through GetUserData and the
// operations below. Stock operations save at once; money, stamina and counters reach storage
// with the next save of any kind (or when the app quits or goes to the background).
class UserDataManager : public engine::Service<UserDataManager> {
  public:
    static constexpr const char* kStoreKey = "USER_DATA";

    // ---- Record and persistence ----
    // The stored record, or a new one with defaults (not written) when there is none. Text
    // that cannot be read is kept aside beside the store so no later save destroys it.
    UserData Load();
    UserData& GetUserData() { return userData_; }
    const UserData& GetUserData() const { return userData_; }
    // A new game: defaults, seasonings from the catalogue with no uses, today's clock record;
    // the achievements reached so far carry over. Written at once.
    void InitUserData();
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
        explicit SaveBatch(UserDataManager& store) : store_(&store) { ++store_->batchDepth_; }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
        ~SaveBatch() { store_->EndSaveBatch(); }

      private:
        UserDataManager* store_;
    };
    [[nodiscard]] SaveBatch BatchSaves() { return SaveBatch(*this); }

    // ---- Stock: goods lots and dish lots ----
    // Merges into the good's lot bought today, or starts a new lot. Ignores count <= 0.
    void AddGoodsCount(const GoodsItem& goodsItem, int count);
    // Takes from the good's lots, earliest expiry first; more than the stock takes all.
    void SubGoodsCountData(GoodsId goodsId, int count);
    void ClearGoodsCountData(GoodsId goodsId);
    // Day advance: flags lots that expire today or earlier and removes the food ones.
    void ClearAllGoodsFoodData();
    int GetGoodsCount(GoodsId goodsId) const;
    std::vector<std::shared_ptr<GoodsCountData>>& GetAllGoodsCount();
    // A new list of the food goods lots (neither coal nor seasoning), in list order.
    std::vector<std::shared_ptr<GoodsCountData>> GetAllFoodGoodsCount() const;
    // Merges into the lot of the same food and purchase date (taking the new price and its
    // rate), or appends the given object itself. Ignores count <= 0.
    void AddFoodItemCount(std::shared_ptr<FoodItemCount> foodItemCount);
    // The twin lot takes the given price and its rate.
    void UpdateFoodItemCountPrice(const FoodItemCount& foodItemCount);
    std::shared_ptr<FoodItemCount> GetFoodItemCountByPayDateAndFoodType(int payDate,
                                                                        FoodType foodType) const;
    void SubFoodItemCount(int count, FoodType foodType);
    // Day advance: removes dish lots that expire today or earlier.
    void ClearAllFoodCountData();
    int GetFoodCount(FoodType foodType) const;
    std::vector<std::shared_ptr<FoodItemCount>>& GetAllFoodItemCounts();
    // A dish lot drawn uniformly; nullptr when there is none.
    std::shared_ptr<FoodItemCount> GetRandomFoodItemCount() const;
    // The first seasoning stock entry of that type, or nullptr.
    SeasonTimeData* getSeasonTimeDataBySeasonType(SeasonType seasonType);

    // ---- Money ----
    void SetMoney(int value);
    void AddMoney(int value);
    bool TryConsumeMoney(int value);
    // Income of an order judged perfect or successful; saves.
    void AddTotalMoney(int income);
    void AddTotalIncome(int value);

    // ---- Stamina ----
    bool TryConsumePower(int value);
    // Stamina spent since the last call, for the bar to show; not part of the record.
    int TakeUnshownPowerSpend();
    void ResetDailyPower();
    void AddMaxPowerPerDay(int value);

    // ---- Counters and marks ----
    void AddBusinessDay();
    // One served order; saves.
    void AddServiceNum();
    void AddGoodReviewNum(int value);
    void AddBadReviewNum(int value);
    // Good reviews in whole percent of all reviews; 0 with none.
    int GetGoodReviewRate() const;
    void AddGoodReviewDataStr(const std::string& review);
    void AddBadReviewDataStr(const std::string& review);
    const std::vector<std::string>& GetAllGoodReviewStr() const;
    const std::vector<std::string>& GetAllBadReviewStr() const;
    // Whether the player has left for the stall today.
    bool GotoMark() const;
    void setGotoMark(bool gone);
    void SetGiftCodeUsed(bool used);
    // Clamped to 0..100.
    void SetProfitRate(int value);

    // ---- Operation log ----
    void AddOperationLog(OperationType operationType);
    int GetOperationLogNum(OperationType operationType) const;

    // ---- Tasks and achievements ----
    // A submitted task's id (duplicates allowed); saves.
    void AddTaskData(const std::string& taskId);
    const std::vector<std::string>& taskDatas() const;
    // An achievement reached; saves.
    void AddAchievement(const AchievementData& achievementData);

    // ---- Regular customers (by identity) ----
    // The pool keeps the newest regulars. Each arrival draws among the regulars not come yet
    // that day, and an evening serves far fewer orders than this: a pool of this size still
    // sends a regular to every arrival an evening can serve, with wishes and limits drawn as
    // every customer's are and never changed, so the oldest carry nothing the rest do not.
    static constexpr std::size_t kMostFixedCustomers = 500;
    void AddFixedCustomer(const std::shared_ptr<CustomerData>& customer);
    void RemoveFixedCustomer(const std::shared_ptr<CustomerData>& customer);
    std::vector<std::shared_ptr<CustomerData>>& GetFixedCustomers();

    // ---- Gift codes and phone products ----
    // Exact, case-sensitive comparison.
    bool HasUsedCode(const std::string& code) const;
    // Saves.
    void addRedeemCode(const std::string& code);
    // Buying IamHeigher gives up AutoAddSeason; saves.
    void addPhoneProductId(PhoneProductId id);
    bool HasPhoneProduct(PhoneProductId id) const;

    // Money, stamina and counters changed since the last save must survive the app being
    // closed or sent to the background.
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

  protected:
    void Awake() override;
    // Completes a first-launch record with the seasoning stock (does not save).
    void Start() override;

  private:
    std::optional<UserData> ReadStoredRecord();
    // What a record of an older version holds that no rule reads any more goes as it is loaded.
    static void Tidy(UserData& record);
    static CalendarDate DateOf(const UserData& record);
    static void DropOldestFixedCustomers(std::vector<std::shared_ptr<CustomerData>>& regulars);
    // False when the write failed; a write held for a batch is written when the batch ends.
    bool Write(const UserData& data);
    void EndSaveBatch();
    // Writes the store; when it cannot, the player is told once per cause why nothing is saved.
    bool FlushStore();
    void FillSeasonStock(UserData& data) const;
    CalendarDate LotExpiryFromToday() const;

    UserData userData_;
    // Whether this run has a game worth writing back: one was loaded, made or saved.
    bool hasGameToKeep_ = false;
    int batchDepth_ = 0;
    int unshownPowerSpend_ = 0;
    bool batchedWrite_ = false;
    // Why saving failed, each told to the player once.
    std::set<std::string> toldSaveProblems_;
};

// Whether the player owns the phone product (false while no record is loaded).
bool HasPhoneProduct(PhoneProductId id);

}  // namespace game
