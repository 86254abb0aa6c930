/*
 * Drives the market cart through its public calls and checks the lines it keeps, the notifications
 * it raises and what a checkout does to money, budget, settlement and stored goods. The fixture
 * starts the services, puts 1000 into both the record and the cart's budget, and counts cart
 * notifications in one shared counter. The table tests on lines and checkout run their rows
 * against the same live cart and record, so their loops reset what the previous row left before
 * acting. The closing tests cover the receipt text and the units bought by one click.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/Cart/CheckoutReceipt.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

// Totals in these tests follow from the price passed here, not from a catalogue. Fields not set
// below, unitName among them, keep the defaults of GoodsItem.
GoodsItemPtr Good(GoodsId id, int price, bool isFood = true) {
    auto item = std::make_shared<GoodsItem>();
    item->goodsId = id;
    item->dishName = "good " + std::to_string(static_cast<int>(id));
    item->currentPrice = price;
    item->isFoodItem = isFood;
    return item;
}

// goods id and count of each line, in order
using Lines = std::vector<std::pair<GoodsId, int>>;

}  // namespace

class CartTest : public GameTest {
  public:
    // The goods are public because the case tables reach them through a CartTest&, which protected
    // access from the derived test classes would not allow.
    GoodsItemPtr wings = Good(GoodsId::ChickenWings, 30);
    GoodsItemPtr coal = Good(GoodsId::Coal, 3, false);
    GoodsItemPtr pack = Good(GoodsId::Season, 35, false);
    int changes = 0;

  protected:
    // Subscribing has to wait for StartServices, since Cart() dereferences the manager's Instance.
    // The counter is zeroed last, so a notification raised by SetBudget is not charged to the
    // test.
    void SetUp() override {
        GameTest::SetUp();
        StartServices();
        Cart().OnCartChanged.Subscribe(this, [this] { ++changes; });
        Record().money = 1000;
        Cart().SetBudget(1000);
        changes = 0;
    }
    static CartManager2& Cart() { return *CartManager2::Instance; }
    // Flattens the cart into id and count pairs, so that one comparison covers goods, counts and
    // order together.
    static Lines LinesOf(const CartManager2& cart) {
        Lines lines;
        for (const CartItemPtr& line : cart.GetAllCartItems())
            lines.emplace_back(line->goodsItem->goodsId, line->count);
        return lines;
    }
    // A missing record gives -1, which matches none of the amounts expected here, so the check
    // fails instead of dereferencing an empty optional.
    static int StoredMoney(const std::optional<engine::OrderedJson>& record) {
        return record ? (*record)["money"].get<int>() : -1;
    }
};

TEST_F(CartTest, LinesMergeByGoodAndChangeOneUnitAtATime) {
    // operations on an empty cart -> lines, notifications raised
    struct Case {
        const char* what;
        std::function<void(CartTest&)> act;
        Lines lines;
        // Notifications expected from this row's calls alone: one for each call that changes the
        // cart, none for a call that finds nothing to do.
        int changes;
    };
    const Case cases[] = {
        {"the same good twice is one line",
         [](CartTest& t) {
             Cart().AddItem(t.wings, 5);
             Cart().AddItem(t.wings, 5);
         },
         {{GoodsId::ChickenWings, 10}},
         2},
        {"lines keep the order goods were first added",
         [](CartTest& t) {
             Cart().AddItem(t.wings, 5);
             Cart().AddItem(t.coal, 10);
             Cart().AddItem(t.wings, 5);
         },
         {{GoodsId::ChickenWings, 10}, {GoodsId::Coal, 10}},
         3},
        {"decrease to zero removes the line",
         [](CartTest& t) {
             Cart().AddItem(t.coal, 10);
             Cart().AddItem(t.wings, 1);
             // The single wing goes from 1 to 0, and the line disappears instead of staying with a
             // count of zero. That removal counts as one notification, the third after the two
             // adds.
             Cart().Decrease(GoodsId::ChickenWings);
         },
         {{GoodsId::Coal, 10}},
         3},
        {"increase, decrease and remove",
         [](CartTest& t) {
             Cart().AddItem(t.wings, 5);
             Cart().AddItem(t.coal, 10);
             // Wings go 5 to 6 and coal 10 to 9, then the wings line is removed whole whatever its
             // count. Five calls, five notifications, and only coal 9 is left.
             Cart().Increase(GoodsId::ChickenWings);
             Cart().Decrease(GoodsId::Coal);
             Cart().Remove(GoodsId::ChickenWings);
         },
         {{GoodsId::Coal, 9}},
         5},
        {"nothing to add, or no line to change, raises nothing",
         [](CartTest& t) {
             // Zero, negative and null adds are ignored, and so are changes to a good that has no
             // line. Increase in particular does not create one.
             Cart().AddItem(t.wings, 0);
             Cart().AddItem(t.wings, -3);
             Cart().AddItem(nullptr, 5);
             Cart().Increase(GoodsId::Coal);
             Cart().Decrease(GoodsId::Coal);
             Cart().Remove(GoodsId::Coal);
         },
         {},
         0},
    };
    for (const Case& c : cases) {
        // Clear runs before the counter is reset, so anything it raises is not counted for the
        // row.
        Cart().Clear();
        changes = 0;
        c.act(*this);
        EXPECT_EQ(LinesOf(Cart()), c.lines) << c.what;
        EXPECT_EQ(changes, c.changes) << c.what;
    }
}

// Adding is not limited by the budget: 900 + 120 = 1020 against 1000 leaves -20, reported as it is
// and not clamped to zero. Refusing the purchase is left to Checkout.
TEST_F(CartTest, TotalsAndTheBudgetLeftGoNegativeOverBudget) {
    Cart().AddItem(wings, 30);  // 900
    Cart().AddItem(coal, 40);   // 120
    EXPECT_EQ(Cart().GetTotalCount(), 70);
    EXPECT_EQ(Cart().GetTotalPrice(), 1020);
    EXPECT_EQ(Cart().GetRemainingBudget(), -20);
}

TEST_F(CartTest, CheckoutPaysAtTheBudgetAndRefusesOneYuanOver) {
    // budget -> paid, money and budget after, lines left, stored money, purchases booked
    struct Case {
        int budget;
        bool paid;
        int moneyAfter;
        std::size_t linesLeft;
        int purchases;
    };
    // Every row buys the same cart, 10 * 30 + 10 * 3 = 330, so only the budget decides. Exactly
    // 330 is enough; at 329 nothing is paid, both lines stay and no purchase is booked.
    const Case cases[] = {
        {330, true, 0, 0, 330},   // 10 wings at 30 and 10 coal at 3
        {329, false, 329, 2, 0},  // one yuan short
        {1000, true, 670, 0, 330},
    };
    for (const Case& c : cases) {
        // Stock and settlement would otherwise add up over the rows: the third row expects a cost
        // of 330 and 10 wings, not the sums with the first row.
        Record().goodsCountData.clear();
        SettlementManager::Instance->Init();
        Cart().Clear();
        // Money and budget are two separate values and are set alike here, as both are compared
        // with moneyAfter once the checkout is done.
        Record().money = c.budget;
        Cart().SetBudget(c.budget);
        Cart().AddItem(wings, 10);
        Cart().AddItem(coal, 10);
        // Empties the captured log, so the message looked for below can only come from this row's
        // checkout.
        engine::Debug::TakeCaptured();

        EXPECT_EQ(Cart().Checkout(), c.paid) << c.budget;
        EXPECT_EQ(Record().money, c.moneyAfter) << c.budget;
        EXPECT_EQ(Cart().GetBudget(), c.moneyAfter) << c.budget;
        EXPECT_EQ(Cart().GetAllCartItems().size(), c.linesLeft) << c.budget;
        EXPECT_EQ(SettlementManager::Instance->currentSettlement.Cost, c.purchases) << c.budget;
        EXPECT_EQ(Store().GetGoodsCount(GoodsId::ChickenWings), c.paid ? 10 : 0) << c.budget;
        // Coal becomes a dated lot of the ledger like any food.
        EXPECT_EQ(Store().GetGoodsCount(GoodsId::Coal), c.paid ? 10 : 0) << c.budget;
        if (c.paid)  // a quit right after paying keeps the money as paid
            EXPECT_EQ(StoredMoney(StoredRecord()), c.moneyAfter) << c.budget;
        else
            EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "预算不足"));
    }
}

TEST_F(CartTest, SeasoningPacksBecomeUsesOfEverySeasoningLoggedOncePerLine) {
    // With no seasonings in the record, the comparison loop further down would pass without
    // checking anything.
    ASSERT_FALSE(Record().seasonTimeDatas.empty());
    std::vector<int> before;
    for (const SeasonTimeData& stock : Record().seasonTimeDatas)
        before.push_back(stock.remainTime);
    // One pack added and one more by Increase make a single line of 2, costing 2 * 35 = 70. Each
    // seasoning gains 100 uses, which is 50 per pack, and the single line gives one log entry.
    Cart().AddItem(pack, 1);
    Cart().Increase(GoodsId::Season);

    ASSERT_TRUE(Cart().Checkout());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Record().seasonTimeDatas[i].remainTime, before[i] + 100);
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::PaySeason), 1);
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::Season), 0);  // packs never enter the ledger
    EXPECT_EQ(StoredMoney(StoredRecord()), 1000 - 70);     // saved although no lot was added
}

TEST_F(CartTest, AnEmptyCartChecksOutWithoutChangingAnything) {
    EXPECT_TRUE(Cart().Checkout());
    EXPECT_EQ(Record().money, 1000);
    EXPECT_EQ(SettlementManager::Instance->currentSettlement.Cost, 0);
    // Even an empty checkout raises one notification, counted from the zero set in SetUp.
    EXPECT_EQ(changes, 1);
}

// The checkout's answer names each good in its own measure word, the first three of them.
TEST_F(CartTest, TheReceiptNamesWhatIsPaidInItsOwnUnits) {
    // goods ids and units of the cart -> the receipt for a total of 85
    const std::pair<Lines, const char*> cases[] = {
        {{}, "购物车是空的"},
        {{{GoodsId::ChickenWings, 5}}, "已付款 ￥85：鸡翅 5个"},
        {{{GoodsId::ChickenWings, 5}, {GoodsId::Coal, 10}}, "已付款 ￥85：鸡翅 5个、木炭 10块"},
        {{{GoodsId::GarlicChives, 1},
          {GoodsId::ChickenWings, 2},
          {GoodsId::PorkBelly, 3},
          {GoodsId::Season, 1}},
         "已付款 ￥85：韭菜 1把、鸡翅 2个、五花肉 3块 等4样"},
    };
    for (const auto& [lines, receipt] : cases) {
        std::vector<CartItemPtr> cart;
        // The goods come from the manager because the receipt prints names and measure words, and
        // Good() sets no unitName. The total of 85 is passed in and is unrelated to the prices of
        // the lines. With four lines, three are named and the ending counts all four.
        for (const auto& [id, units] : lines)
            cart.push_back(std::make_shared<CartItemData>(
                CartItemData{GoodsItemManager::Instance->GetDishItem(id), units}));
        EXPECT_EQ(CheckoutReceipt(cart, 85), receipt);
    }
}

TEST_F(CartTest, AClickOnATagBuysTheUnitsOfItsGood) {
    // good -> units one click puts into the cart
    const std::pair<GoodsId, int> cases[] = {
        {GoodsId::Coal, 10},        {GoodsId::Season, 1},    {GoodsId::Lobster, 1},
        {GoodsId::WagyuBeef, 1},    {GoodsId::KingCrab, 1},  {GoodsId::GarlicChives, 5},
        {GoodsId::ChickenWings, 5}, {GoodsId::PorkBelly, 5},
    };
    for (const auto& [good, units] : cases)
        EXPECT_EQ(Cart().UnitsPerClick(good), units) << static_cast<int>(good);
}
