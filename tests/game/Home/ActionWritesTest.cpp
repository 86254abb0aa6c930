// Each player action reaches storage as one write holding all it changed and all it paid, so a
// crash leaves the record before the action or after it, never between.
#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Home/DisPanel/DishPricing.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Phone/HomeFurnishingRules.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/StoreWrites.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

// A reference to the live record, so a line such as `Live().money = 1000` changes the player's own
// data and not a copy.
UserData& Live() {
    return UserDataManager::Instance->GetUserData();
}

GoodsItemPtr Good(GoodsId id) {
    return GoodsItemManager::Instance->GetDishItem(id);
}

// Re-seeds the random stream with the first seed whose draw pays the sticker a bonus.
void SeedAStickerBonus() {
    // The loop has no upper bound: it ends at the first seed whose draw is not zero.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (furnishing::DrawStickerBonus() == 0) continue;
        // The trial draw has used up part of the stream. Seeding again rewinds it, so the next
        // draw, made inside the purchase, gives the same bonus.
        engine::Random::InitState(seed);
        return;
    }
}

// Declared ahead because the two types need each other: ActionCase takes the fixture by reference,
// and the fixture takes ActionCase as its parameter type.
struct ActionWritesTest;

// action, what readies it (its writes are not counted), the action (true when done)
struct ActionCase {
    const char* action;
    std::function<void(ActionWritesTest&)> ready;
    std::function<bool(ActionWritesTest&)> act;
};

// googletest finds this by the argument's type and prints the action's name in a failure instead
// of the struct's bytes.
void PrintTo(const ActionCase& c, std::ostream* out) {
    *out << c.action;
}

struct ActionWritesTest : HomeTest, ::testing::WithParamInterface<ActionCase> {
    // Carries the rows from `ready`, which builds them, to `act`, which saves them; the two
    // lambdas share nothing but the fixture.
    std::vector<DishViewData> dishRows;
    RedeemCodeManager* codes = nullptr;
};

TEST_P(ActionWritesTest, IsOneWriteOfEverythingItChanged) {
    GetParam().ready(*this);
    // Built after `ready` has run, so that the count starts with the action itself.
    StoreWrites writes(dir.string(), engine::PreferenceStore::kFileName);
    ASSERT_TRUE(GetParam().act(*this));
    EXPECT_EQ(writes.Take(), 1);
    // One write is not enough by itself, since it could come before the last change. Comparing
    // storage with the live record catches a field changed after the write.
    EXPECT_EQ(StoredRecord(), engine::ToJsonValue(Record())) << "not all of it was stored";
}

const ActionCase kActions[] = {
    {"checkout of goods, coal and seasoning",
     [](ActionWritesTest&) {
         Live().money = 1000;
         CartManager2& cart = *CartManager2::Instance;
         cart.SetBudget(1000);
         cart.AddItem(Good(GoodsId::ChickenWings), 5);
         cart.AddItem(Good(GoodsId::Coal), 10);
         cart.AddItem(Good(GoodsId::Season), 1);
     },
     [](ActionWritesTest&) { return CartManager2::Instance->Checkout(); }},
    {"dishes prepared from two raw lots",
     [](ActionWritesTest& t) {
         UserDataManager::Instance->AddGoodsCount(*Good(GoodsId::ChickenWings), 3);
         UserDataManager::Instance->AddGoodsCount(*Good(GoodsId::PorkBelly), 2);
         t.dishRows = dish::BuildDishList();
     },
     [](ActionWritesTest& t) { return dish::SaveDishList(t.dishRows); }},
    {"the sticker bought with its bonus",
     [](ActionWritesTest&) {
         Live().money = 1000;
         SeedAStickerBonus();
     },
     [](ActionWritesTest&) {
         const PhoneProductData& sticker =
             *PhoneProductDataManager::Instance->getPhoneProductDataById(PhoneProductId::Sticker);
         const bool bought = furnishing::BuyProduct(sticker);
         // Without a bonus the balance would be exactly 1000 less the price, so a strictly greater
         // balance proves that the seeded bonus was paid within this action.
         EXPECT_GT(Live().money, 1000 - sticker.productPrice) << "no bonus was drawn";
         return bought;
     }},
    {"relief", [](ActionWritesTest&) { Live().money = 150; },
     [](ActionWritesTest&) { return furnishing::ClaimRelief(); }},
    {"a task handed in for its money",
     [](ActionWritesTest&) {
         for (int i = 0; i < 10; ++i)
             TaskManager::Instance->AddOperationLog(OperationType::OrderReady);
     },
     [](ActionWritesTest&) {
         // The hand-in is judged by the money: the action counts as done when the balance has
         // risen.
         const int money = Live().money;
         TaskManager::Instance->SubmitTask("serve_10");
         return Live().money > money;
     }},
    {"a gift code redeemed",
     [](ActionWritesTest& t) {
         t.codes =
             engine::GameObject::Create("RedeemCodeManager")->AddComponent<RedeemCodeManager>();
     },
     [](ActionWritesTest& t) {
         std::string message;
         return t.codes->Redeem("merciforgame", message);
     }},
    {"rest after an evening at the stall", [](ActionWritesTest&) { Live().isGo = true; },
     [](ActionWritesTest&) {
         // The argument is worked out first, so the evening is confirmed and its rise handed
         // straight to the rest; both steps together must make one write.
         home_day::RestUntilMorning(home_day::ConfirmEndOfDay());
         return true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Actions, ActionWritesTest, ::testing::ValuesIn(kActions),
                         [](const auto& info) {
                             std::string name = info.param.action;
                             // googletest allows no spaces or commas in a test name, so "checkout
                             // of goods, coal and seasoning" becomes
                             // "checkoutofgoodscoalandseasoning". Two actions must still differ
                             // once stripped.
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
