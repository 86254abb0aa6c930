// The market's guess of tonight's skewers, from the customer and fire tuning, the foods and the
// record.
#include <gtest/gtest.h>

#include "game/BBQ/Cusumer/DemandForecast.h"
#include "game/Root/Catalogues.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

class ForecastTest : public GameTest {
  protected:
    static forecast::Tuning Tuning() {
        const Catalogues& shipped = GameCatalogues();
        return {shipped.customers, shipped.fire, shipped.foods, 6.0f};
    }
    // The first morning of a new game, after the walk to the market.
    forecast::Evening firstEvening{.stamina = 35, .weekDay = 5};

    static const FoodItem& FoodOf(FoodType type) {
        return *forecast::FindFoodOf(GameCatalogues().foods, type);
    }
    forecast::Range Wings(const forecast::Evening& evening,
                          std::vector<FoodType> onSale = {FoodType::ChickenWings}) {
        return forecast::Skewers(FoodOf(FoodType::ChickenWings), onSale, evening, Tuning());
    }
};

TEST_F(ForecastTest, ANewStallSellsWhatItsStaminaCooks) {
    const forecast::Range first = Wings(firstEvening);
    // The bot's first evenings ask for 200 to 300 wings; the guess is about that wide.
    EXPECT_GT(first.low, 120);
    EXPECT_LT(first.low, 200);
    EXPECT_GT(first.high, 300);
    EXPECT_LT(first.high, 400);

    forecast::Evening rested = firstEvening;
    rested.stamina = 70;
    EXPECT_GT(Wings(rested).low, first.low);
    EXPECT_GT(Wings(rested).high, first.high);
    // Out of stamina, the coal in the grill still cooks a few orders.
    forecast::Evening spent = firstEvening;
    spent.stamina = 0;
    EXPECT_GT(Wings(spent).high, 0);
    EXPECT_LT(Wings(spent).high, first.low);
}

TEST_F(ForecastTest, DishesOnSaleShareTheEveningAndAFoodNotOnSaleSellsNothing) {
    const forecast::Range alone = Wings(firstEvening);
    const std::vector<FoodType> three{FoodType::ChickenWings, FoodType::GarlicChives,
                                      FoodType::PorkBelly};
    const forecast::Range shared = Wings(firstEvening, three);
    EXPECT_LT(shared.high, alone.high);
    EXPECT_LT(shared.low, alone.low / 2);
    EXPECT_GT(shared.high, alone.high / 3);  // a third each, and the draw either side
    const forecast::Range none = Wings(firstEvening, {FoodType::PorkBelly});
    EXPECT_EQ(none.low, 0);
    EXPECT_EQ(none.high, 0);
    // King crab comes one to an order.
    const std::vector<FoodType> crabAndWings{FoodType::ChickenWings, FoodType::KingCrab};
    const forecast::Range crabs =
        forecast::Skewers(FoodOf(FoodType::KingCrab), crabAndWings, firstEvening, Tuning());
    EXPECT_GT(crabs.high, 0);
    EXPECT_LT(crabs.high, Wings(firstEvening, crabAndWings).high / 10);
}

TEST_F(ForecastTest, WithoutTheGuaranteeOnlyTheWavesBringCustomers) {
    forecast::Evening earning = firstEvening;
    earning.businessDay = 30;
    earning.totalIncome = 50000;  // past the guarantee's help, and a single dish on sale
    earning.weekDay = 2;
    const forecast::Range unknown = Wings(earning);
    EXPECT_LT(unknown.high, Wings(firstEvening).low);
    // A weekend evening brings more waves.
    forecast::Evening weekend = earning;
    weekend.weekDay = 6;
    EXPECT_GT(Wings(weekend).high, unknown.high * 3 / 2);
    // A stall the customers trust keeps more of them, as far as the stamina cooks.
    earning.goodReviewRate = 99;
    earning.goodReviewNum = 60;
    EXPECT_GT(Wings(earning).high, unknown.high * 3);
    EXPECT_LE(Wings(earning).high, Wings(firstEvening).high);
}

TEST(ForecastText, EndsRoundOutToTensAndMeetInOneNumber) {
    // Columns: low, high -> text.
    const std::pair<forecast::Range, const char*> cases[] = {
        {{163, 338}, "今晚约 160-340 串"}, {{4, 12}, "今晚约 4-12 串"},
        {{7, 7}, "今晚约 7 串"},           {{0, 0}, "今晚约 0 串"},
        {{161, 169}, "今晚约 160-170 串"}, {{170, 170}, "今晚约 170 串"},
    };
    for (const auto& [range, text] : cases)
        EXPECT_EQ(forecast::Text(range), text) << range.low << "-" << range.high;
}
