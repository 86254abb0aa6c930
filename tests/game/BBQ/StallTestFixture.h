#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/Common/Feedback.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Root/Bootstrap.h"
#include "tests/game/Common/GameTestFixture.h"

// The stall's services through their first frame on Friday 2026-05-22 at 18:00, with one food
// of each spending level, a lot of 20 servings of each that every customer finds cheap, and a
// reputation every customer accepts. Nothing is recorded yet and no stall is open.
class StallTest : public GameTest {
  protected:
    struct FoodRow {
        game::FoodType food;
        game::GoodsId goods;
        game::ConsumerLevel level;
        const char* name;
    };
    static constexpr FoodRow kFoods[] = {
        {game::FoodType::ChickenWings, game::GoodsId::ChickenWings, game::ConsumerLevel::Common,
         "鸡翅"},
        {game::FoodType::PorkBelly, game::GoodsId::PorkBelly, game::ConsumerLevel::QuiteExpensive,
         "五花肉"},
        {game::FoodType::Lobster, game::GoodsId::Lobster, game::ConsumerLevel::Height, "龙虾"},
        {game::FoodType::KingCrab, game::GoodsId::KingCrab, game::ConsumerLevel::VeryHeight,
         "帝王蟹"},
    };

    void SetUp() override {
        GameTest::SetUp();
        {
            // The test's own catalogues first: the bootstrap then leaves them in place.
            engine::BuildScope scope;
            auto* goods = Create<game::GoodsItemManager>("GoodsItemManager");
            auto* foods = Create<game::FoodManager>("FoodManager");
            for (const FoodRow& row : kFoods) {
                goods->goodsItems.push_back(Goods(row.goods, row.food));
                foods->foodItems.push_back(Food(row));
            }
        }
        game::EnsureServices();
        Frames(1);
        Clock().SetDateTime(2026, 5, 22, 18, 0, 0);
        for (const FoodRow& row : kFoods)
            AddLot(row.food, 20, 2);
        Record().goodReviewNum = 100;
        game::Feedback::TakeSounds();
        game::Feedback::TakeToasts();
        engine::Debug::TakeCaptured();
    }

    template <class S>
    static S* Create(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<S>();
    }

    // Ten servings of one unit at price 20: a sale price of 2 makes a profit of 0 %.
    static game::GoodsItemPtr Goods(game::GoodsId id, game::FoodType food) {
        auto goods = std::make_shared<game::GoodsItem>();
        goods->goodsId = id;
        goods->currentPrice = 20;
        goods->stockCount = 10;
        goods->foodType = food;
        return goods;
    }
    // Cooked from 85 up to (not including) 100.
    static game::FoodItemPtr Food(const FoodRow& row) {
        auto food = std::make_shared<game::FoodItem>();
        food->foodType = row.food;
        food->foodName = row.name;
        food->goodsId = row.goods;
        food->consumerLevel = row.level;
        food->cookedMax = 85.0f;
        food->burnedMin = 100.0f;
        return food;
    }
    static std::shared_ptr<game::FoodItemCount> AddLot(game::FoodType food, int count,
                                                       int sellPrice) {
        auto lot = std::make_shared<game::FoodItemCount>();
        lot->foodType = food;
        lot->count = count;
        lot->sellPrice = sellPrice;
        Record().foodItemCounts.push_back(lot);
        return lot;
    }
    static std::shared_ptr<game::CustomerData> AddRegular(
        game::ConsumerLevel level = game::ConsumerLevel::Common) {
        auto regular = std::make_shared<game::CustomerData>();
        regular->customerType = game::CustomerType::Regular;
        regular->maxProfitRate = 100;
        regular->consumerLevel = level;
        Record().fixedCustomers.push_back(regular);
        return regular;
    }

    static game::ConsumerManager& Flow() { return *game::ConsumerManager::Instance; }
    static game::OrderManager& Orders() { return *game::OrderManager::Instance; }
    static game::GrillManager& Grill() { return *game::GrillManager::Instance; }
    static std::size_t Present() { return Flow().GetCurrentConsumers().size(); }
    static void SendEveryoneAway() {
        const auto present = Flow().GetCurrentConsumers();
        for (const auto& customer : present)
            Flow().RemoveConsumer(customer);
    }
    // Runs 1/60 s frames for that many seconds of scaled time.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// A scripted source of uniform draws; it fails the test when asked for more than it holds.
class ScriptedChance {
  public:
    explicit ScriptedChance(std::vector<float> draws) : draws_(draws.begin(), draws.end()) {}
    float operator()() {
        if (draws_.empty()) {
            ADD_FAILURE() << "an unexpected draw";
            return 0.99f;
        }
        const float draw = draws_.front();
        draws_.pop_front();
        return draw;
    }
    std::size_t left() const { return draws_.size(); }

  private:
    std::deque<float> draws_;
};
