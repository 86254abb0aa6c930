// Cost of saving and loading a record of three sizes, each against its floor in the same run
// (a bare crash-safe write of the same bytes, a plain parse of the same text), of the clock's
// per-frame tick, and of the day advance at home beside one save of the same record.
#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/Paired.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/HomeDayRules.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

// A data folder and a store holding a record of about `kilobytes` of text (a new game's is
// about 3 kB): goods and dish lots, regulars with requests, as a long game gathers them.
class SavedGame {
  public:
    explicit SavedGame(std::size_t kilobytes)
        : folder_(fs::temp_directory_path() / ("ng-bench-" + std::to_string(::getpid()))) {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::PreferenceStore::Instance().Open(folder_.string());
        engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        UserData& data = UserDataManager::Instance->GetUserData();
        for (int i = 0; i < 8; ++i)
            data.seasonTimeDatas.push_back(
                {static_cast<SeasonType>(i), "调料", engine::PictureRef{i + 1}, 50});
        for (int i = 1; i <= 14; ++i)
            data.operationLogs.push_back({static_cast<OperationType>(i), 100 + i});
        // Measured now and then, not after every step: the big record would take seconds.
        for (int i = 0; (i > 32 && i % 32 != 0) || engine::ToJson(data).size() < kilobytes * 1000;
             ++i)
            Grow(data, i);
        UserDataManager::Instance->Save();
    }
    ~SavedGame() {
        engine::Engine::Reset();
        fs::remove_all(folder_);
    }
    UserDataManager& store() { return *UserDataManager::Instance; }
    std::string prefsPath() const {
        return (folder_ / engine::PreferenceStore::kFileName).string();
    }
    std::string record() const {
        return engine::PreferenceStore::Instance().GetString(UserDataManager::kStoreKey);
    }

  private:
    // About 2 kB more. The lots keep until 2099, so any number of day advances leaves them all
    // in place.
    static void Grow(UserData& data, int step) {
        for (int i = 0; i < 4; ++i) {
            auto goods = std::make_shared<GoodsCountData>();
            *goods = {GoodsId::ChickenWings, true, 12, 24, 5, 2099, false, 20260500 + i % 28};
            data.goodsCountData.push_back(goods);
            auto dish = std::make_shared<FoodItemCount>();
            *dish = {FoodType::WagyuBeef, "和牛", 8, 88, 120, 24, 5, 2099, false, 20260500 + i};
            data.foodItemCounts.push_back(dish);
        }
        auto regular = std::make_shared<CustomerData>();
        regular->customerType = CustomerType::Regular;
        regular->customerName = "熟客" + std::to_string(step);
        regular->requests = {{SeasonType::Cumin, RequestLevel::More},
                             {SeasonType::RedChiliPowder, RequestLevel::Normal},
                             {SeasonType::Sesame, RequestLevel::None}};
        regular->lastVisitDay = 20260522;
        data.fixedCustomers.push_back(regular);
    }
    fs::path folder_;
};

// Save() and its write, done on the writer thread, against a bare crash-safe write (temporary
// file, fsync, rename, fsync of the folder) of the very bytes it writes; the argument is the
// record's size in kB. `frame_ms` is the part a frame waits for: Save() handing the text over.
void BM_SaveAgainstBareWrite(benchmark::State& state) {
    SavedGame game(static_cast<std::size_t>(state.range(0)));
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.WaitForWrites();
    const std::string bytes = *engine::ReadWholeFile(game.prefsPath());
    double handing = 0;
    {
        Paired pairs(state);
        for (auto _ : state)
            pairs.Time(
                [&] {
                    handing += Paired::Seconds([&] { game.store().Save(); });
                    store.WaitForWrites();
                },
                [&] {
                    benchmark::DoNotOptimize(engine::WriteFileAtomically(game.prefsPath(), bytes));
                });
    }
    state.counters["frame_ms"] =
        benchmark::Counter(handing * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1000;
}
BENCHMARK(BM_SaveAgainstBareWrite)
    ->Arg(3)
    ->Arg(150)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Load() against a plain parse of the same record text into the same JSON type.
void BM_LoadAgainstPlainParse(benchmark::State& state) {
    SavedGame game(static_cast<std::size_t>(state.range(0)));
    const std::string text = game.record();
    Paired pairs(state);
    for (auto _ : state)
        pairs.Time(
            [&] {
                UserData loaded = game.store().Load();
                benchmark::DoNotOptimize(loaded.foodItemCounts.data());
            },
            [&] {
                auto parsed = engine::OrderedJson::parse(text);
                benchmark::DoNotOptimize(parsed.size());
            });
}
BENCHMARK(BM_LoadAgainstPlainParse)
    ->Arg(3)
    ->Arg(150)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The services the day advance reaches, around a record of about 150 kB.
class HomeAtNight : public SavedGame {
  public:
    HomeAtNight() : SavedGame(150) {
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
    for (auto _ : state) {
        game.store().Save();
        engine::PreferenceStore::Instance().WaitForWrites();
    }
}
BENCHMARK(BM_SaveOfTheNightRecord)->Unit(benchmark::kMillisecond);

void BM_DayAdvance(benchmark::State& state) {
    HomeAtNight game;
    for (auto _ : state) {
        home_day::ExeAddDay();
        engine::PreferenceStore::Instance().WaitForWrites();
    }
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
