// Cost of one stall frame at its busiest for the grill's part, without drawing: an order of 12
// skewers on a high fire with coal burning, the clock running and the services of a started
// scene. Also the cooking step alone.
#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Season/SeasonActionService.h"
#include "game/Common/Bootstrap.h"
#include "game/Common/Catalogues.h"
#include "game/Common/Feedback.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSkewers = 12;

template <class S>
void Ensure(const char* name) {
    if (!S::Instance) engine::GameObject::Create(name)->AddComponent<S>();
}

// The services of the stall with a 12-skewer order of chicken wings on a high fire.
class BusyGrill {
  public:
    BusyGrill() : folder_(fs::temp_directory_path() / ("ng-grill-" + std::to_string(::getpid()))) {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        fs::create_directories(folder_);
        engine::PreferenceStore::Instance().Open(folder_.string());
        std::string error;
        if (!LoadCatalogues(error)) engine::Debug::LogError(error);
        EnsureServices();
        Ensure<GoodsItemManager>("GoodsItemManager");
        Ensure<FoodManager>("FoodManager");
        Ensure<CoalManager>("CoalManager");
        Ensure<GrillManager>("GrillManager");
        Ensure<OrderManager>("OrderManager");
        Ensure<SeasonActionService>("SeasonActionService");
        engine::Engine::Step(kFrame);

        customer_ = std::make_shared<CustomerRuntime>();
        customer_->data = std::make_shared<CustomerData>();
        auto wings = FoodManager::Instance->GetFoodItem(FoodType::ChickenWings);
        GrillManager::Instance->setCurrentMakeOrder(
            OrderManager::Instance->Create(customer_, wings, kSkewers, 5));
        GrillManager::Instance->LoadCurrentOrderToGrill();
        Refuel();
    }
    ~BusyGrill() {
        engine::Engine::Reset();
        engine::PreferenceStore::Instance().Close();
        fs::remove_all(folder_);
    }
    // Keeps the fire high and the skewers far from any bound, outside the timed part.
    static void Refuel() {
        CoalManager::Instance->coalData.currentCoalCount = 20;
        for (const GrillFoodPtr& skewer : GrillManager::Instance->grillFoods)
            skewer->frontScore = skewer->backScore = 0.0f;
    }

  private:
    fs::path folder_;
    std::shared_ptr<CustomerRuntime> customer_;
};

void BM_StallFrame(benchmark::State& state) {
    BusyGrill grill;
    int frames = 0;
    for (auto _ : state) {
        engine::Engine::Step(kFrame);
        if (++frames % 300 == 0) {
            state.PauseTiming();
            BusyGrill::Refuel();
            state.ResumeTiming();
        }
    }
    state.counters["coal"] = CoalManager::Instance->coalData.currentCoalCount;
}
BENCHMARK(BM_StallFrame);

void BM_TickCook(benchmark::State& state) {
    BusyGrill grill;
    for (auto _ : state)
        GrillManager::Instance->TickCook(static_cast<float>(kFrame));
    benchmark::DoNotOptimize(GrillManager::Instance->grillFoods[0]->frontScore);
}
BENCHMARK(BM_TickCook);

// The cooking step asks for the sizzle every frame; this is that request alone.
void BM_OilSoundRequest(benchmark::State& state) {
    for (auto _ : state)
        Feedback::Sound("oil");
}
BENCHMARK(BM_OilSoundRequest);

}  // namespace

BENCHMARK_MAIN();
