// Cost of one stall frame at its busiest for the grill's part, without drawing: an order of 12
// skewers on a high fire with coal burning, the clock running and the services of a started
// scene. Also the cooking step alone.
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"
#include "engine/core/Engine.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/Common/Feedback.h"
#include "game/Food/asset/FoodManager.h"

namespace {

using namespace game;

constexpr double kFrame = BenchWorld::kFrame;
constexpr int kSkewers = 12;

// The services of the stall with a 12-skewer order of chicken wings on a high fire.
class BusyGrill {
  public:
    BusyGrill() : world_("grill") {
        customer_ = std::make_shared<CustomerRuntime>();
        customer_->data = std::make_shared<CustomerData>();
        auto wings = FoodManager::Instance->GetFoodItem(FoodType::ChickenWings);
        GrillManager::Instance->setCurrentMakeOrder(
            OrderManager::Instance->Create(customer_, wings, kSkewers, 5));
        GrillManager::Instance->LoadCurrentOrderToGrill();
        Refuel();
    }
    // Keeps the fire high and the skewers far from any bound, outside the timed part.
    static void Refuel() {
        CoalManager::Instance->coalData.currentCoalCount = 20;
        for (const GrillFoodPtr& skewer : GrillManager::Instance->grillFoods)
            skewer->frontScore = skewer->backScore = 0.0f;
    }

  private:
    BenchWorld world_;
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
