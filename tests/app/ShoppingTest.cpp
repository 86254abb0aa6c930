// The morning's shopping plan: what the bot learned of its foods and its last evening decides
// how much it buys, and the money decides how much of that it can.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/Larder.h"

namespace {

using autoplay::EveningEnd;
using autoplay::Larder;
using autoplay::PlanShopping;
using autoplay::Purchase;
using autoplay::ShelfTag;
using autoplay::Supplies;

const std::vector<ShelfTag> kShelf{{"鸡翅", 30}, {"木炭", 3}, {"调料包", 35}, {"龙虾", 100}};

// Units planned for a good, -1 when the plan leaves it out.
int UnitsOf(const std::vector<Purchase>& plan, const std::string& good) {
    for (const Purchase& p : plan)
        if (p.good == good) return p.units;
    return -1;
}

// A larder that has seen 100 wings made from 10 units and one evening with them.
Larder AfterAnEvening(EveningEnd end, int wanted, int left) {
    Larder larder;
    larder.LearnPrepared("鸡翅", 10, 100);
    larder.LearnEvening(end, 8, 12);
    larder.LearnDish("鸡翅", wanted, left);
    return larder;
}

TEST(Shopping, HowMuchOfAFoodFollowsHowTheLastEveningWent) {
    // Columns: how the evening ended, servings wanted, servings left, units of wings bought.
    struct Case {
        EveningEnd end;
        int wanted, left, units;
    };
    const std::vector<Case> cases{
        {EveningEnd::SoldOut, 100, 3, 15},  // ran out: half again as much
        {EveningEnd::SoldOut, 40, 60, 6},   // others ran out, this one did not: 40 x 1.2 + 8
        {EveningEnd::Tired, 40, 60, 4},     // no stamina to sell more: what sold
        {EveningEnd::Closed, 40, 60, 6},
        {EveningEnd::Closed, 0, 100, 1},  // nothing sold: still one unit, for one order
    };
    const Supplies plenty{30, 100, 10000};
    for (const Case& c : cases)
        EXPECT_EQ(
            UnitsOf(PlanShopping(kShelf, plenty, AfterAnEvening(c.end, c.wanted, c.left)), "鸡翅"),
            c.units)
            << c.wanted << " wanted, " << c.left << " left";
}

TEST(Shopping, AFoodNeverSeenGetsOneClickOfItsTagIfTheMoneyReaches) {
    const Larder larder;
    EXPECT_EQ(UnitsOf(PlanShopping(kShelf, {30, 100, 10000}, larder), "龙虾"), 0);
    EXPECT_EQ(UnitsOf(PlanShopping(kShelf, {30, 100, 99}, larder), "龙虾"), -1);
}

TEST(Shopping, CoalAndSeasoningComeFirstAndTheMoneyCapsTheFood) {
    Larder larder = AfterAnEvening(EveningEnd::SoldOut, 100, 0);  // wants 15 units of wings
    larder.LearnEvening(EveningEnd::SoldOut, 40, 36);             // 40 orders, 36 pieces of coal
    // Coal up to one and a half evenings (54), seasoning for 52 uses: one pack from 10 uses.
    const std::vector<Purchase> plan = PlanShopping(kShelf, {20, 10, 300}, larder);
    EXPECT_EQ(UnitsOf(plan, "木炭"), 34);
    EXPECT_EQ(UnitsOf(plan, "调料包"), 1);
    EXPECT_EQ(UnitsOf(plan, "鸡翅"), (300 - 34 * 3 - 35) / 30);
    EXPECT_EQ(UnitsOf(plan, "龙虾"), -1);
    // Two packs when a seasoning is all used up; none with enough left.
    EXPECT_EQ(UnitsOf(PlanShopping(kShelf, {60, 0, 10000}, larder), "调料包"), 2);
    EXPECT_EQ(UnitsOf(PlanShopping(kShelf, {60, 60, 10000}, larder), "调料包"), -1);
}

}  // namespace
