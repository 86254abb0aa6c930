// The customer flow and serving without drawing: a whole evening at the stall (18:00 to 02:00
// of game time in 1/60 s frames) with an automatic player who loads, seasons, flips and serves
// every order; the flow's share of a frame with three customers waiting; one serve; and the
// worst frame the flow can have, a guarantee whose every attempt is turned away.
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"
#include "bench/Paired.h"
#include "engine/core/Engine.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Order/OrderServing.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace {

using namespace game;

constexpr double kFrame = BenchWorld::kFrame;

// Lets the benchmark run the flow's frame on its own.
class TimedConsumerManager : public ConsumerManager {
  public:
    using ConsumerManager::Update;
};

// The stall's services on Friday 2026-05-22 at 18:00 with the shipped catalogues, a lot of
// every food and a reputation most customers accept.
class Stall {
  public:
    Stall()
        : world_("serving", [this] {
              flow_ = engine::GameObject::Create("ConsumerManager")
                          ->AddComponent<TimedConsumerManager>();
          }) {
        UserData& user = UserDataManager::Instance->GetUserData();
        user.goodReviewNum = 60;
        user.badReviewNum = 10;
        for (const FoodItemPtr& food : FoodManager::Instance->GetAllFoodItems()) {
            auto lot = std::make_shared<FoodItemCount>();
            lot->foodType = food->foodType;
            lot->foodName = food->foodName;
            lot->count = 100000;
            // A profit of about 40 %: most customers accept it.
            auto goods = GoodsItemManager::Instance->GetDishItem(food->goodsId);
            lot->sellPrice =
                goods ? std::max(1, goods->currentPrice * 14 / 10 / std::max(1, goods->stockCount))
                      : 5;
            user.foodItemCounts.push_back(lot);
        }
        GameTimeManager::Instance->SetDateTime(2026, 5, 22, 18, 0, 0);
        GameTimeManager::Instance->ResumeTime();
    }
    TimedConsumerManager& flow() { return *flow_; }

  private:
    TimedConsumerManager* flow_ = nullptr;
    BenchWorld world_;
};

// Plays the stall as a careful player: takes the first open order onto the grill, seasons it
// as asked, turns it once the side on the fire is done and serves it once both sides are.
class AutomaticPlayer {
  public:
    int serves = 0;

    void Play() {
        CoalManager::Instance->coalData.currentCoalCount = 20;
        GrillManager& grill = *GrillManager::Instance;
        if (grill.grillFoods.empty()) {
            LoadNextOrder(grill);
            return;
        }
        const GrillFoodRuntime& skewer = *grill.grillFoods.front();
        const float done = skewer.foodItem->cookedMax + 1.0f;
        const float onFire = skewer.frontFacingFire ? skewer.frontScore : skewer.backScore;
        if (skewer.frontScore >= done && skewer.backScore >= done) {
            serving_.OnClickServe();
            ++serves;
        } else if (onFire >= done) {
            grill.FlipAllFood();
        }
    }

  private:
    static void LoadNextOrder(GrillManager& grill) {
        OrderDataPtr order = OrderManager::Instance->getCurrentMakeOrderData();
        if (!order) return;
        UserDataManager::Instance->SubFoodItemCount(order->foodCount, order->foodItem->foodType);
        grill.setCurrentMakeOrder(order);
        grill.LoadCurrentOrderToGrill();
        for (const GrillFoodPtr& skewer : grill.grillFoods)
            for (const OrderRequest& request : order->requests)
                for (int shake = 0; shake < static_cast<int>(request.level); ++shake)
                    skewer->AddSeason(request.seasonType);
    }

    OrderServing serving_;
};

void BM_WholeEvening(benchmark::State& state) {
    long long frames = 0;
    int serves = 0;
    double seconds = 0;
    for (auto _ : state) {
        Stall stall;
        AutomaticPlayer player;
        stall.flow().OpenStall();
        // By the clock on the wall: the evening's saves wait for the disk, which processor time
        // would leave out.
        const double wall = Paired::Seconds([&] {
            while (GameTimeManager::Instance->GetHour() != 2) {
                engine::Engine::Step(kFrame);
                player.Play();
                ++frames;
            }
        });
        state.SetIterationTime(wall);
        seconds += wall;
        serves += player.serves;
    }
    state.counters["frames"] =
        benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["serves"] =
        benchmark::Counter(double(serves), benchmark::Counter::kAvgIterations);
    state.counters["per_frame_us"] = seconds / double(frames) * 1e6;
    // Seconds of play per second of the run: how many times faster than real time.
    state.counters["times_real_time"] = double(frames) * kFrame / seconds;
}
BENCHMARK(BM_WholeEvening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The flow's own frame with three customers present: the wave is due but the stall is full.
void BM_FlowFrameThreeCustomers(benchmark::State& state) {
    Stall stall;
    TimedConsumerManager& flow = stall.flow();
    flow.OpenStall();
    while (flow.GetCurrentConsumers().size() < 3)
        flow.SpawnOneConsumer();
    for (auto _ : state) {
        flow.timer = 1e6f;
        flow.Update();
    }
}
BENCHMARK(BM_FlowFrameThreeCustomers);

// One serve of a perfect order, with its two saves of the game record.
void BM_ServeOne(benchmark::State& state) {
    Stall stall;
    stall.flow().OpenStall();
    OrderServing serving;
    GrillManager& grill = *GrillManager::Instance;
    for (auto _ : state) {
        state.PauseTiming();
        if (stall.flow().GetCurrentConsumers().empty()) stall.flow().SpawnOneConsumer();
        grill.setCurrentMakeOrder(OrderManager::Instance->getCurrentMakeOrderData());
        grill.LoadCurrentOrderToGrill();
        for (const GrillFoodPtr& skewer : grill.grillFoods)
            skewer->frontScore = skewer->backScore = skewer->foodItem->cookedMax + 1.0f;
        state.ResumeTiming();
        serving.OnClickServe();
    }
}
BENCHMARK(BM_ServeOne)->Unit(benchmark::kMicrosecond);

// The worst frame: the stall stands empty, the guarantee is due and every one of its attempts
// is turned away by a price above the ceiling.
void BM_GuaranteeTurnedAway(benchmark::State& state) {
    Stall stall;
    TimedConsumerManager& flow = stall.flow();
    for (const auto& lot : UserDataManager::Instance->GetUserData().foodItemCounts)
        lot->sellPrice = 100000;
    flow.OpenStall();
    for (auto _ : state) {
        flow.guaranteeTimer = 1e6f;
        flow.Update();
    }
}
BENCHMARK(BM_GuaranteeTurnedAway)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
