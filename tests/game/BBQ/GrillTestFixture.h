#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Season/SeasonActionArea.h"
#include "game/BBQ/Season/SeasonActionService.h"
#include "game/BBQ/Season/SeasonArmAnimation.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/Feedback.h"
#include "game/Root/Bootstrap.h"
#include "tests/game/Common/GameTestFixture.h"

// A stand-in arm animation that records when it was asked to play.
class RecordingArm : public game::SeasonArmAnimation {
  public:
    struct Played {
        double time;
        game::SeasonItemPtr season;  // null for the flip
    };
    static inline std::vector<Played> plays;
    void Play(const game::SeasonItemPtr& seasonItem) override {
        plays.push_back({engine::Time::time(), seasonItem});
    }
    void Play() override { plays.push_back({engine::Time::time(), nullptr}); }
};

// The record, clock and seasoning services of a started scene plus the grill's own services,
// through their first frame, with nothing recorded yet.
class GrillTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        game::EnsureServices();
        Ensure<game::CoalManager>("CoalManager");
        Ensure<game::GrillManager>("GrillManager");
        Ensure<game::OrderManager>("OrderManager");
        Ensure<game::SeasonActionService>("SeasonActionService");
        Frames(1);
        RecordingArm::plays.clear();
        game::Feedback::TakeSounds();
        game::Feedback::TakeToasts();
        engine::Debug::TakeCaptured();
    }

    template <class S>
    static void Ensure(const char* name) {
        if (!S::Instance) engine::GameObject::Create(name)->AddComponent<S>();
    }

    // An arm area whose animations record their plays instead of drawing; returns the area.
    static engine::GameObject* UseRecordingArms() {
        auto make = [](engine::GameObject* parent) {
            engine::GameObject* arm = engine::GameObject::Create("SeasonActionUI", parent);
            arm->AddComponent<RecordingArm>();
            return arm;
        };
        engine::GameObject* area = engine::GameObject::Create("SeasonActionArea");
        auto* arms = area->AddComponent<game::SeasonActionArea>();
        arms->shakeAnimation = make;
        arms->flipAnimation = make;
        return area;
    }

    static std::shared_ptr<game::FoodItem> Food(float rawMax, float cookingMax, float cookedMax,
                                                float burnedMin) {
        auto food = std::make_shared<game::FoodItem>();
        food->foodType = game::FoodType::ChickenWings;
        food->foodName = "鸡翅";
        food->rawMax = rawMax;
        food->cookingMax = cookingMax;
        food->cookedMax = cookedMax;
        food->burnedMin = burnedMin;
        return food;
    }

    // An order placed by a new customer with these requests, made the order being made.
    game::OrderDataPtr PlaceOrder(game::FoodItemPtr food, int count,
                                  std::vector<game::OrderRequest> requests = {},
                                  int sellPrice = 5) {
        auto customer = std::make_shared<game::CustomerRuntime>();
        customer->data = std::make_shared<game::CustomerData>();
        customer->data->requests = std::move(requests);
        customers.push_back(customer);
        return game::OrderManager::Instance->Create(customer, std::move(food), count, sellPrice);
    }
    // Puts the order on the grill as the plate does.
    static void LoadOnGrill(const game::OrderDataPtr& order) {
        game::GrillManager::Instance->setCurrentMakeOrder(order);
        game::GrillManager::Instance->LoadCurrentOrderToGrill();
    }

    static game::CoalManager& Coal() { return *game::CoalManager::Instance; }
    static game::GrillManager& Grill() { return *game::GrillManager::Instance; }
    static game::OrderManager& Orders() { return *game::OrderManager::Instance; }
    static game::SeasonManager& Seasons() { return *game::SeasonManager::Instance; }
    static void SetStamina(int stamina) { Record().currentPower = stamina; }
    static int& StockOf(game::SeasonType type) {
        return Store().getSeasonTimeDataBySeasonType(type)->remainTime;
    }

    // The customers stay at the stall as the customer flow would keep them.
    std::vector<std::shared_ptr<game::CustomerRuntime>> customers;
};
