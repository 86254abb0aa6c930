// Cost of saving and loading a late-game record, against a bare crash-safe write of the same
// bytes, of the clock's per-frame tick, and of the day advance at home beside one save of the
// same record.
#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Settlement/SettlementManager.h"
#include "game/StartGame/Achievement/AchievementManager.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

constexpr int kLots = 500;  // half goods lots, half dish lots
constexpr int kDayAdvanceLots = 250;
constexpr int kRegulars = 200;

// A data folder and a store holding a large record, for one benchmark.
class LargeGame {
  public:
    explicit LargeGame(int lots = kLots)
        : folder_(fs::temp_directory_path() / ("ng-bench-" + std::to_string(::getpid()))) {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::PreferenceStore::Instance().Open(folder_.string());
        engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        Fill(UserDataManager::Instance->GetUserData(), lots);
        UserDataManager::Instance->Save();
    }
    ~LargeGame() {
        engine::Engine::Reset();
        engine::PreferenceStore::Instance().Close();
        fs::remove_all(folder_);
    }
    UserDataManager& store() { return *UserDataManager::Instance; }
    std::string prefsPath() const {
        return (folder_ / engine::PreferenceStore::kFileName).string();
    }

  private:
    // The lots keep until 2099, so any number of day advances leaves them all in place.
    static void Fill(UserData& data, int lots) {
        for (int i = 0; i < lots / 2; ++i) {
            auto goods = std::make_shared<GoodsCountData>();
            *goods = {GoodsId::ChickenWings, true, 12, 24, 5, 2099, false, 20260500 + i % 28};
            data.goodsCountData.push_back(goods);
            auto dish = std::make_shared<FoodItemCount>();
            *dish = {FoodType::WagyuBeef, "和牛", 8, 88, 120, 24, 5, 2099, false, 20260500 + i};
            data.foodItemCounts.push_back(dish);
        }
        for (int i = 0; i < kRegulars; ++i) {
            auto regular = std::make_shared<CustomerData>();
            regular->customerType = CustomerType::Regular;
            regular->customerName = "熟客" + std::to_string(i);
            regular->requests = {{SeasonType::Cumin, RequestLevel::More},
                                 {SeasonType::RedChiliPowder, RequestLevel::Normal},
                                 {SeasonType::Sesame, RequestLevel::None}};
            regular->lastVisitDay = 20260522;
            data.fixedCustomers.push_back(regular);
        }
        for (int i = 0; i < 8; ++i)
            data.seasonTimeDatas.push_back(
                {static_cast<SeasonType>(i), "调料", engine::PictureRef{i + 1}, 50});
        for (int i = 1; i <= 14; ++i)
            data.operationLogs.push_back({static_cast<OperationType>(i), 100 + i});
    }
    fs::path folder_;
};

void BM_SaveLargeRecord(benchmark::State& state) {
    LargeGame game;
    for (auto _ : state)
        game.store().Save();
    state.SetBytesProcessed(state.iterations() * fs::file_size(game.prefsPath()));
}
BENCHMARK(BM_SaveLargeRecord)->Unit(benchmark::kMillisecond);

void BM_AtomicWriteOfTheSameBytes(benchmark::State& state) {
    LargeGame game;
    const std::string bytes = *engine::ReadWholeFile(game.prefsPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::WriteFileAtomically(game.prefsPath(), bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_AtomicWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_LoadLargeRecord(benchmark::State& state) {
    LargeGame game;
    for (auto _ : state) {
        UserData loaded = game.store().Load();
        benchmark::DoNotOptimize(loaded.foodItemCounts.data());
    }
}
BENCHMARK(BM_LoadLargeRecord)->Unit(benchmark::kMillisecond);

// The services the day advance reaches, around a record of kDayAdvanceLots lots.
class HomeAtNight : public LargeGame {
  public:
    HomeAtNight() : LargeGame(kDayAdvanceLots) {
        engine::GameObject::Create("GameTimeManager")->AddComponent<GameTimeManager>();
        engine::GameObject::Create("SettlementManager")->AddComponent<SettlementManager>();
        auto* achievements = engine::GameObject::Create("AchievementManager");
        // A goal no night reaches: every advance measures it and writes nothing more.
        AchievementData open;
        open.id = 1;
        open.title = "目标";
        open.target = 1'000'000'000;
        open.AchievementValueType = AchievementValueType::Money;
        achievements->AddComponent<AchievementManager>()->achievementList = {open};
        engine::Engine::Step(1.0 / 60.0);
    }
};

void BM_SaveOfTheNightRecord(benchmark::State& state) {
    HomeAtNight game;
    for (auto _ : state)
        game.store().Save();
}
BENCHMARK(BM_SaveOfTheNightRecord)->Unit(benchmark::kMillisecond);

void BM_DayAdvance(benchmark::State& state) {
    HomeAtNight game;
    for (auto _ : state)
        home_day::ExeAddDay();
}
BENCHMARK(BM_DayAdvance)->Unit(benchmark::kMillisecond);

void BM_MillionClockTicks(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset();
    auto* clock = engine::GameObject::Create("GameTimeManager")->AddComponent<GameTimeManager>();
    int changes = 0;
    clock->OnTimeChanged.Subscribe(&changes, [&changes] { ++changes; });
    engine::Time::Advance(1.0 / 60.0);
    for (auto _ : state)
        for (int frame = 0; frame < 1'000'000; ++frame)
            clock->TickTime();
    benchmark::DoNotOptimize(changes);
    engine::Engine::Reset();
}
BENCHMARK(BM_MillionClockTicks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
