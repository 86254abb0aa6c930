/*
 * Exercises serving an order at the stall, from the click to the pay, sounds, logs and review it
 * leaves behind. The fixture puts a customer's order on the grill with chosen doneness and
 * seasoning, scripts the chance draws, and collects shown reviews in a list instead of on a
 * screen. Serving tests then click and compare the shared record, settlement, grill and captured
 * output with what was there before. Because sounds and debug lines pile up until taken, tests
 * drain them before the step they check. Two plain tests at the side cover the pay arithmetic and
 * the movement of a review across the screen.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/BBQ/Cusumer/Remark/ReviewScroll.h"
#include "game/BBQ/Order/OrderServing.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "tests/StoreWrites.h"
#include "tests/game/BBQ/StallTestFixture.h"

namespace {

using game::OperationType;
using game::OrderRequest;
using game::RequestLevel;
using game::ReviewIssueType;
using game::SeasonType;
using game::ServeOutcome;

// Replaces two hooks of OrderServing, showReview and chance, so that a serve's review can be
// inspected and its luck decided in advance. The order of use is OrderOnGrill, then Script, then
// the click.
class ServingTest : public StallTest {
  protected:
    void SetUp() override {
        StallTest::SetUp();
        // The callback captures the fixture by pointer and appends to shown, which keeps growing
        // across serves until a test clears it.
        serving.showReview = [this](const std::string& text, bool isGood) {
            shown.emplace_back(text, isGood);
        };
    }

    // A customer's order of 5 chicken wings at 10 (income 50) on the grill, its first skewer
    // cooked to the scores given and seasoned with the shakes given.
    game::OrderDataPtr OrderOnGrill(float front, float back, const std::vector<SeasonType>& shakes,
                                    std::vector<OrderRequest> requests,
                                    std::shared_ptr<game::CustomerData> profile = nullptr) {
        // The customer is put in a fixture member as well as in the stall's list, and is replaced
        // by a new one at each call. Only the profile can carry over, when the caller passes the
        // same one again.
        customer = std::make_shared<game::CustomerRuntime>();
        customer->data = profile ? profile : std::make_shared<game::CustomerData>();
        customer->data->requests = std::move(requests);
        const auto food = game::FoodManager::Instance->GetFoodItem(game::FoodType::ChickenWings);
        customer->order = Orders().Create(customer, food, 5, 10);
        Flow().currentConsumers.push_back(customer);
        // The order has to be made current first, because loading takes no argument and works on
        // the grill's current order.
        Grill().setCurrentMakeOrder(customer->order);
        Grill().LoadCurrentOrderToGrill();
        // Only the first of the five skewers is given scores and shakes, so the outcomes the tests
        // expect rest on that one. The others stay as loading left them.
        game::GrillFoodRuntime& skewer = *Grill().grillFoods.front();
        skewer.frontScore = front;
        skewer.backScore = back;
        for (SeasonType shake : shakes)
            skewer.AddSeason(shake);
        // Drops the sounds made while setting up, so that the next TakeSounds returns the serve's
        // own.
        game::Feedback::TakeSounds();
        return customer->order;
    }
    // Sets the numbers the next serve will draw, in order. The lambda holds its own share of the
    // script, while the member lets a test ask how many draws are left.
    void Script(std::vector<float> draws) {
        script = std::make_shared<ScriptedChance>(std::move(draws));
        serving.chance = [s = script] { return (*s)(); };
    }
    // Counts accumulate in the store, so a test with several serves has to compare against a count
    // taken beforehand.
    static int Logs(OperationType type) { return Store().GetOperationLogNum(type); }

    game::OrderServing serving;
    // Null until Script has been called.
    std::shared_ptr<ScriptedChance> script;
    game::CustomerRuntimePtr customer;
    std::vector<std::pair<std::string, bool>> shown;
};

// Requests: all three Normal, or a wish for double cumin and no onion.
const std::vector<OrderRequest> kNormal = {{SeasonType::Cumin, RequestLevel::Normal},
                                           {SeasonType::Onion, RequestLevel::Normal},
                                           {SeasonType::Sesame, RequestLevel::Normal}};
const std::vector<OrderRequest> kPicky = {{SeasonType::Cumin, RequestLevel::More},
                                          {SeasonType::Onion, RequestLevel::None},
                                          {SeasonType::Sesame, RequestLevel::Normal}};
// One shake of each of five seasonings. Against kNormal the table expects Success for all five,
// yet TooLittleSeasoning when soy sauce is left out, so the set must stay complete.
const std::vector<SeasonType> kFive = {SeasonType::Cumin, SeasonType::Onion, SeasonType::Sesame,
                                       SeasonType::Oil, SeasonType::SoySauce};

// The cases run one after another on the same record, so numbers are checked as differences from a
// snapshot and not as totals.
TEST_F(ServingTest, EveryOutcomeWithItsPaySoundsReviewsAndLogs) {
    // The food is cooked from 85 and burned from 100; the order's income is 50.
    // case, front and back score, shakes, requests, AutoAddSeason owned, draws,
    // outcome, money and day's sales, total income, good and bad reviews counted,
    // sounds after the serve's "click_success", PerfectOrder logs, review shown (issue of a bad
    // one, or none for a good one)
    struct Case {
        const char* name;
        float front, back;
        std::vector<SeasonType> shakes;
        std::vector<OrderRequest> requests;
        bool autoSeason;
        // Draws in the order they are used. A wrong seasoning uses one, for being paid anyway:
        // 0.19 pays and 0.2 does not. A success uses one, for a review: 0.09 gives it and 0.1 does
        // not. A perfect serve uses one for the review, 0.39 against 0.4, and a second for winning
        // a regular.
        std::vector<float> draws;
        ServeOutcome outcome;
        // pay is added to both the money and the day's sales, income only to the total income.
        // They part when a wrong seasoning is paid anyway: 50 in pay, 0 in total income. A perfect
        // serve adds 60 to all three, which is 50 times 1.2.
        int pay, income, good, bad;
        std::vector<std::string> sounds;
        int perfectLogs;
        // Two levels: an empty outer optional means no review is shown, an empty inner one means a
        // good review, and a filled inner one names the issue of a bad review.
        std::optional<std::optional<ReviewIssueType>> review;
    };
    // A typed constant is needed here, since writing std::nullopt straight into the table would
    // empty the outer optional and mean no review at all.
    const std::optional<ReviewIssueType> good = std::nullopt;
    const Case cases[] = {
        {"both burned",
         100,
         120,
         {},
         {},
         false,
         {},
         ServeOutcome::DonenessFault,
         0,
         0,
         0,
         1,
         {"hule"},
         0,
         ReviewIssueType::BothBurned},
        {"burned front, raw back",
         105,
         10,
         {},
         {},
         false,
         {},
         ServeOutcome::DonenessFault,
         0,
         0,
         0,
         1,
         {"hule"},
         0,
         ReviewIssueType::OneSideBurned},
        {"one side raw",
         90,
         84.9f,
         {},
         {},
         false,
         {},
         ServeOutcome::DonenessFault,
         0,
         0,
         0,
         1,
         {"raw"},
         0,
         ReviewIssueType::OneSideRaw},
        {"both raw",
         80,
         80,
         {},
         {},
         false,
         {},
         ServeOutcome::DonenessFault,
         0,
         0,
         0,
         1,
         {"raw"},
         0,
         ReviewIssueType::BothRaw},
        {"wrong seasoning, unpaid",
         90,
         90,
         {SeasonType::Cumin},
         kPicky,
         false,
         {0.2f},
         ServeOutcome::WrongSeasoning,
         0,
         0,
         0,
         1,
         {"seasonerror"},
         0,
         ReviewIssueType::WrongSeasoning},
        {"wrong seasoning, paid anyway",
         90,
         90,
         {SeasonType::Onion},
         kPicky,
         false,
         {0.19f},
         ServeOutcome::WrongSeasoning,
         50,
         0,
         0,
         1,
         {"seasonerror"},
         0,
         ReviewIssueType::WrongSeasoning},
        {"perfect",
         85,
         99.9f,
         {SeasonType::Cumin, SeasonType::Cumin, SeasonType::Sesame},
         kPicky,
         false,
         {0.39f, 0.5f},
         ServeOutcome::Perfect,
         60,
         60,
         1,
         0,
         {"perfect"},
         1,
         good},
        {"perfect, no review",
         90,
         90,
         {SeasonType::Cumin, SeasonType::Cumin, SeasonType::Sesame},
         kPicky,
         false,
         {0.4f, 0.5f},
         ServeOutcome::Perfect,
         60,
         60,
         0,
         0,
         {"perfect"},
         1,
         std::nullopt},
        {"perfect without requests",
         90,
         90,
         {},
         {},
         false,
         {0.9f, 0.9f},
         ServeOutcome::Perfect,
         60,
         60,
         0,
         0,
         {"perfect"},
         1,
         std::nullopt},
        {"success",
         90,
         90,
         kFive,
         kNormal,
         false,
         {0.09f},
         ServeOutcome::Success,
         50,
         50,
         1,
         0,
         {"common"},
         1,
         good},
        {"success, no review",
         90,
         90,
         kFive,
         kNormal,
         false,
         {0.1f},
         ServeOutcome::Success,
         50,
         50,
         0,
         0,
         {"common"},
         1,
         std::nullopt},
        // Unpaid and uncounted, but heard and read: the customer says what went wrong.
        {"too many unwished seasonings",
         90,
         90,
         {SeasonType::Cumin, SeasonType::Onion, SeasonType::Sesame, SeasonType::Oil},
         kNormal,
         false,
         {},
         ServeOutcome::TooLittleSeasoning,
         0,
         0,
         0,
         0,
         {"seasonerror"},
         0,
         ReviewIssueType::WrongSeasoning},
        {"seasoned without requests",
         90,
         90,
         {SeasonType::Cumin},
         {},
         false,
         {},
         ServeOutcome::TooLittleSeasoning,
         0,
         0,
         0,
         0,
         {"seasonerror"},
         0,
         ReviewIssueType::WrongSeasoning},
        {"wished seasonings missing",
         90,
         90,
         {SeasonType::Cumin},
         kNormal,
         false,
         {},
         ServeOutcome::TooLittleSeasoning,
         0,
         0,
         0,
         0,
         {"seasonerror"},
         0,
         ReviewIssueType::MissingSeasoning},
        {"automatic seasoning is not checked",
         90,
         90,
         {SeasonType::Onion, SeasonType::Sesame},
         kPicky,
         true,
         {0.9f, 0.9f},
         ServeOutcome::Perfect,
         60,
         60,
         0,
         0,
         {"perfect"},
         1,
         std::nullopt},
        {"automatic seasoning, burned",
         120,
         120,
         {},
         kPicky,
         true,
         {},
         ServeOutcome::DonenessFault,
         0,
         0,
         0,
         1,
         {"hule"},
         0,
         ReviewIssueType::BothBurned},
    };
    const auto& catalogue = *game::ReviewManager::Instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away AutoAddSeason so that a case does not inherit it from the one before.
        Record().phoneProduct.clear();
        if (c.autoSeason) Record().phoneProduct.push_back(game::PhoneProductId::AutoAddSeason);
        const game::OrderDataPtr order = OrderOnGrill(c.front, c.back, c.shakes, c.requests);
        Script(c.draws);
        // A copy, not a reference: Record() is the live record, and a reference would change along
        // with the serve and make every difference zero.
        const game::UserData before = Record();
        const int readyBefore = Logs(OperationType::OrderReady);
        const int perfectBefore = Logs(OperationType::PerfectOrder);
        const int salesBefore = game::SettlementManager::Instance->currentSettlement.profit;
        shown.clear();

        EXPECT_EQ(serving.OnClickServe(), c.outcome);

        // Holds the number of draws to the script: a serve that skips a draw leaves one over, even
        // if its outcome is right.
        EXPECT_EQ(script->left(), 0u);
        EXPECT_EQ(Record().money - before.money, c.pay);
        EXPECT_EQ(game::SettlementManager::Instance->currentSettlement.profit - salesBefore, c.pay);
        EXPECT_EQ(Record().totalIncome - before.totalIncome, c.income);
        EXPECT_EQ(Record().goodReviewNum - before.goodReviewNum, c.good);
        EXPECT_EQ(Record().badReviewNum - before.badReviewNum, c.bad);
        EXPECT_EQ(Record().serviceNum - before.serviceNum, 1);
        EXPECT_EQ(Logs(OperationType::OrderReady) - readyBefore, 1);
        EXPECT_EQ(Logs(OperationType::PerfectOrder) - perfectBefore, c.perfectLogs);
        // The vectors are compared whole, so the click must sound first and the outcome's sound
        // must follow with nothing in between or after.
        std::vector<std::string> sounds = {"click_success"};
        sounds.insert(sounds.end(), c.sounds.begin(), c.sounds.end());
        EXPECT_EQ(game::Feedback::TakeSounds(), sounds);

        // Stops the test on a wrong count, because front() below must not be called on an empty
        // list.
        ASSERT_EQ(shown.size(), c.review ? 1u : 0u);
        if (c.review) {
            const auto& [text, isGood] = shown.front();
            const std::optional<ReviewIssueType> issue = *c.review;
            EXPECT_EQ(isGood, !issue.has_value());
            // The text may be any catalogue entry of the right kind, so the test searches for a
            // match after putting the food's name into each entry. For a bad review the issue must
            // agree too.
            bool known = false;
            if (issue) {
                for (const auto& review : catalogue.badReviews)
                    known |= review.issue == *issue &&
                             game::ReviewManager::ReplaceFoodName(review.content, "鸡翅") == text;
            } else {
                for (const auto& review : catalogue.goodReviews)
                    known |= game::ReviewManager::ReplaceFoodName(review.content, "鸡翅") == text;
            }
            EXPECT_TRUE(known) << text;
        }

        // Whatever the outcome, the customer leaves and the order is done.
        EXPECT_EQ(Present(), 0u);
        EXPECT_TRUE(Grill().grillFoods.empty());
        EXPECT_EQ(Grill().currentMakeOrder, nullptr);
        // The local pointer keeps the order alive for this check after the stall and grill have
        // let go of it.
        EXPECT_TRUE(order->isHandle);
        EXPECT_EQ(Orders().currentMakrOrder, nullptr);
        // No case wins a regular: the perfect ones draw 0.5 or 0.9 second, well above the 0.05
        // limit, and the other outcomes do not draw for it.
        EXPECT_TRUE(Record().fixedCustomers.empty());
    }
}

TEST_F(ServingTest, PerfectServeMayWinARegular) {
    // The first perfect serve of a new customer wins it with a draw below 0.05.
    auto profile = std::make_shared<game::CustomerData>();
    // No requests and no shakes make a perfect serve at 90 on both sides, the outcome that draws
    // for a regular.
    OrderOnGrill(90, 90, {}, {}, profile);
    // 0.9 is the review draw, too high to show one, and 0.04 is the draw for the regular.
    Script({0.9f, 0.04f});
    engine::Debug::TakeCaptured();
    serving.OnClickServe();
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "添加熟客成功"));
    ASSERT_EQ(Record().fixedCustomers.size(), 1u);
    // Compares pointers: the pool holds the very profile the customer came with, not a copy.
    EXPECT_EQ(Record().fixedCustomers.front(), profile);
    EXPECT_EQ(profile->customerType, game::CustomerType::Regular);
    EXPECT_EQ(profile->lastVisitDay, 20260522);

    // A regular is not tried again: only the review is drawn.
    OrderOnGrill(90, 90, {}, {}, profile);
    Script({0.9f});
    serving.OnClickServe();
    EXPECT_EQ(Record().fixedCustomers.size(), 1u);

    // A profile already in the pool is left as it is, whatever its type says.
    profile->customerType = game::CustomerType::Random;
    OrderOnGrill(90, 90, {}, {}, profile);
    Script({0.9f});
    serving.OnClickServe();
    EXPECT_EQ(Record().fixedCustomers.size(), 1u);

    // Missing the chance still marks the profile, but it is not kept.
    auto other = std::make_shared<game::CustomerData>();
    OrderOnGrill(90, 90, {}, {}, other);
    // 0.05 itself misses, so the limit is exclusive.
    Script({0.9f, 0.05f});
    serving.OnClickServe();
    EXPECT_EQ(Record().fixedCustomers.size(), 1u);
    EXPECT_EQ(other->customerType, game::CustomerType::Regular);
}

TEST_F(ServingTest, AServeReachesStorageInOneWriteWithItsPayAndItsRegular) {
    OrderOnGrill(90, 90, {}, {}, std::make_shared<game::CustomerData>());
    Script({0.9f, 0.04f});
    // Watching starts after the order is set up, so that writes made by the setup are not counted.
    StoreWrites writes(dir.string(), engine::PreferenceStore::kFileName);
    ASSERT_EQ(serving.OnClickServe(), ServeOutcome::Perfect);
    // One write must carry the serve count, the pay and the new regular together. With several, a
    // game ending between them could keep one change and lose another.
    EXPECT_EQ(writes.Take(), 1);
    const auto stored = StoredRecord();
    // The stored record is dereferenced below, so the test must stop here if there is none.
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["serviceNum"], 1);
    EXPECT_EQ((*stored)["money"], Record().money);
    EXPECT_EQ(Record().fixedCustomers.size(), 1u);
    EXPECT_EQ((*stored)["fixedCustomers"].size(), 1u);
}

TEST_F(ServingTest, NothingToServe) {
    Script({});
    // An empty result means that no outcome was judged, which is different from a bad outcome.
    EXPECT_EQ(serving.OnClickServe(), std::nullopt);
    EXPECT_EQ(Record().serviceNum, 0);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "没有订单"));

    // An order whose skewers are gone: counted as a serve, then nothing more happens.
    const game::OrderDataPtr order = OrderOnGrill(90, 90, {}, {});
    // Removes the skewers but leaves the order current, so the serve gets past the check for an
    // order and stops at the check for food.
    Grill().grillFoods.clear();
    EXPECT_EQ(serving.OnClickServe(), std::nullopt);
    EXPECT_EQ(Record().serviceNum, 1);
    EXPECT_EQ(Logs(OperationType::OrderReady), 1);
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "没有食物"));
    // The customer stays and the order stays open, so it can still be served later.
    EXPECT_EQ(Present(), 1u);
    EXPECT_FALSE(order->isHandle);
}

TEST_F(ServingTest, SeasoningCheckIsLogged) {
    const game::OrderDataPtr order = OrderOnGrill(90, 90, {SeasonType::Onion}, kPicky);
    engine::Debug::TakeCaptured();
    // Calls the check directly, without a click. kPicky wants double cumin and no onion, and the
    // skewer has one shake of onion and no cumin.
    EXPECT_FALSE(serving.CheckOrderRequest(*order));
    const std::vector<std::string> expected = {"-------------------------------------",
                                               "调料是否正确==>False",
                                               "-------------------------------------"};
    // The whole log is compared, so one extra line from the check would fail this test.
    EXPECT_EQ(engine::Debug::TakeCaptured(), expected);
}

TEST(ServingPay, PerfectPayTruncatesTowardZero) {
    // income, pay
    const std::pair<int, int> cases[] = {{50, 60}, {7, 8}, {0, 0}, {1, 1}, {-7, -8}, {15, 18}};
    for (const auto& [income, pay] : cases)
        EXPECT_EQ(game::OrderServing::PerfectPay(income, 1.2f), pay) << income;
    // 2000000000 times 1.2 is 2400000000, beyond the range of int, so the pay stops at the largest
    // int.
    EXPECT_EQ(game::OrderServing::PerfectPay(2000000000, 1.2f), 2147483647);
}

TEST(ReviewScrollRule, CrossesFromTheRightAndRestarts) {
    game::ReviewScroll scroll;
    // Advance returns whether the review is still moving, so it is false before the first Begin.
    EXPECT_FALSE(scroll.Advance(1.0f / 60.0f));  // idle
    scroll.Begin();
    int frames = 0;
    while (scroll.Advance(1.0f / 60.0f))
        ++frames;
    // That is 6 seconds, or 360 frames at 60 per second. One frame of slack covers rounding in the
    // summed steps and the last call, which returns false and is not counted.
    EXPECT_NEAR(frames, 360, 1);  // 1800 units at 300 per second
    EXPECT_FALSE(scroll.running());

    scroll.Begin();
    scroll.Advance(1.0f);
    // Begin places the review at 900, and one second at 300 per second brings it to 600.
    EXPECT_FLOAT_EQ(scroll.x(), 600.0f);
    scroll.Advance(0.0f);  // paused time holds it
    EXPECT_FLOAT_EQ(scroll.x(), 600.0f);
    scroll.Begin();  // a new review starts over
    EXPECT_FLOAT_EQ(scroll.x(), 900.0f);
    EXPECT_TRUE(scroll.running());
}

// A missing service is a programming error: said once, loudly, in each world, and the serve
// does nothing rather than half of it.
TEST_F(ServingTest, AServeWithoutTheGrillIsReportedOnceAndChangesNothing) {
    const game::OrderDataPtr order = OrderOnGrill(90, 90, {}, {});
    engine::GameObject::Destroy(Grill().gameObject());
    // A frame runs before the pointer is checked, so that the grill is really gone when the serve
    // is clicked.
    Frames(1);
    ASSERT_EQ(game::GrillManager::Instance, nullptr);
    engine::Debug::TakeCaptured();
    const int served = Record().serviceNum;
    EXPECT_EQ(serving.OnClickServe(), std::nullopt);
    // The second click is there to show that the report is not repeated.
    EXPECT_EQ(serving.OnClickServe(), std::nullopt);
    const std::vector<std::string> log = engine::Debug::TakeCaptured();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.find("missing service GrillManager") != line.npos;
                            }),
              1);
    // Unlike an order without skewers, which still counts as a serve, a missing service must be
    // noticed before anything is counted.
    EXPECT_EQ(Record().serviceNum, served);
    EXPECT_FALSE(order->isHandle);
    EXPECT_EQ(Present(), 1u);
}

}  // namespace
