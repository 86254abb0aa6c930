// The stall's order, customer, stock and help views, built with the templates the stall scene
// ships, so a reference a template forgets to set fails here.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/AssetRegistry.h"
#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/BeginnerTutorial/BeginnerTutorial.h"
#include "game/BBQ/BeginnerTutorial/TutorialHintUI.h"
#include "game/BBQ/BeginnerTutorial/TutorialProgress.h"
#include "game/BBQ/CookBook/FoodItemDataUI.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Cusumer/ConsumerUI.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderDetailPanel.h"
#include "game/BBQ/Order/OrderItemUI.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Order/OrderQueueUI.h"
#include "game/BBQ/Order/OrderText.h"
#include "game/BBQ/Order/RequestItemUI.h"
#include "game/BBQ/Stall/SeasonTimeItemUI.h"
#include "game/BBQ/Stall/SeasonTimePanelUI.h"
#include "game/BBQ/Stall/StallInfoUI.h"
#include "game/BBQ/Stall/StockItemUI.h"
#include "game/BBQ/Stall/StockPanelUI.h"
#include "game/BBQ/Strategy/TutorialPager.h"
#include "game/Common/Feedback.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Root/Bootstrap.h"
#include "scenes/stall/StallViewTemplates.h"
#include "tests/game/Common/GameTestFixture.h"

namespace {

using engine::GameObject;
using game::OrderRequest;
using game::RequestLevel;
using game::SeasonType;
using game::TutorialStep;

// The children of `parent` that outlive this frame's removals.
std::vector<GameObject*> LiveChildren(GameObject* parent) {
    std::vector<GameObject*> live;
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        if (!parent->child(i)->pendingDestroy()) live.push_back(parent->child(i));
    return live;
}

// Shared stage for the view tests. SetUp leaves a canvas, a food catalogue holding one dish and a
// live order manager. A test then builds the views it needs from the stall scene's templates,
// feeds them through PlaceOrder or by hand, and reads the widgets' public fields. Some tests let
// frames pass before looking; others call Init or Refresh themselves and look at once.
class ViewsTest : public GameTest {
  protected:
    ViewsTest() : GameTest(game::EnsureServices) {}

    game::FoodItemPtr wings;
    GameObject* canvas = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        StartServices();  // record, clock, seasoning catalogue
        canvas = engine::CreateCanvas("testCanvas", nullptr);
        // Filled through this local pointer and handed to `wings` when complete; the orders of
        // PlaceOrder and the food cache then share this one object.
        auto food = std::make_shared<game::FoodItem>();
        food->foodType = game::FoodType::ChickenWings;
        food->foodName = "鸡翅";
        food->foodIcon = engine::AssetRegistry::Instance().Picture("food/chicken_wings");
        wings = food;
        game::FoodManager& foods = Service<game::FoodManager>();
        // Replaces the whole list, so chicken wings are the one food the catalogue knows. The
        // stock test relies on this when it expects the lobster lot to be left out. BuildCache has
        // to come after the list is set.
        foods.foodItems = {wings};
        foods.BuildCache();
        // Called for its side effect: it makes an order manager if there is none yet, which Book()
        // needs.
        Service<game::OrderManager>();
    }

    // The bootstrap's service, or a new one when the bootstrap makes none.
    template <class T>
    static T& Service() {
        // The return line dereferences Instance without a check, so adding the component has to
        // set it.
        if (!T::Instance) GameObject::Create("Service")->AddComponent<T>();
        return *T::Instance;
    }

    // Valid once SetUp has run; it dereferences the instance without a check.
    static game::OrderManager& Book() { return *game::OrderManager::Instance; }

    // Builds a customer, has the order manager create the order for that customer and stores the
    // order on it. The customer's data must be complete before Create is called. `price` is per
    // skewer: with the default 6, an order of 8 shows an income of 48.
    game::OrderDataPtr PlaceOrder(const std::string& name, int count,
                                  std::vector<OrderRequest> requests = {}, int price = 6) {
        auto runtime = std::make_shared<game::CustomerRuntime>();
        runtime->data = std::make_shared<game::CustomerData>();
        runtime->data->customerName = name;
        runtime->data->requests = std::move(requests);
        runtime->order = Book().Create(runtime, wings, count, price);
        // Keeps the customer alive for the whole test. An order reaches its customer through
        // lock(), so that link does not own it.
        customers_.push_back(runtime);
        return runtime->order;
    }

    game::OrderDetailPanel* BuildDetailPanel() {
        return scenes::BuildOrderDetailPanel(canvas)->GetComponent<game::OrderDetailPanel>();
    }

    // Tests that look at the list alone leave `panel` null; those that follow a click into the
    // detail view pass the panel they built first.
    game::OrderQueueUI* BuildQueue(game::OrderDetailPanel* panel = nullptr) {
        return scenes::BuildOrderQueue(canvas, panel)->GetComponent<game::OrderQueueUI>();
    }

  private:
    std::vector<game::CustomerRuntimePtr> customers_;  // the customers hold their orders
};

// Passed to SpeechBubbleText as its name lookup, which keeps the bubble test independent of the
// seasoning catalogue. A seasoning not listed here would put "?" into the bubble and fail the
// comparison.
std::string SeasonName(SeasonType type) {
    switch (type) {
        case SeasonType::Cumin:
            return "孜然";
        case SeasonType::RedChiliPowder:
            return "辣椒粉";
        case SeasonType::Sesame:
            return "芝麻";
        default:
            return "?";
    }
}

// ---- Texts of an order ----

TEST_F(ViewsTest, SpeechBubbleJoinsTheWishesButNormalAndEndsWithoutASeparator) {
    using R = RequestLevel;
    // requests, the whole bubble
    const struct {
        std::vector<OrderRequest> requests;
        const char* bubble;
    } cases[] = {
        {{}, "老板，来鸡翅8串"},
        {{{SeasonType::Cumin, R::Normal}, {SeasonType::Sesame, R::Normal}}, "老板，来鸡翅8串"},
        {{{SeasonType::Cumin, R::None}}, "老板，来鸡翅8串，不要孜然"},
        {{{SeasonType::Sesame, R::More}}, "老板，来鸡翅8串，多芝麻"},
        {{{SeasonType::Cumin, R::None}, {SeasonType::RedChiliPowder, R::More}},
         "老板，来鸡翅8串，不要孜然、多辣椒粉"},
        {{{SeasonType::Cumin, R::More}, {SeasonType::Sesame, R::Normal}},
         "老板，来鸡翅8串，多孜然"},
        {{{SeasonType::Cumin, R::Normal}, {SeasonType::Sesame, R::None}},
         "老板，来鸡翅8串，不要芝麻"},
        {{{SeasonType::Cumin, R::None},
          {SeasonType::Sesame, R::Normal},
          {SeasonType::RedChiliPowder, R::More},
          {SeasonType::Sesame, R::None}},
         "老板，来鸡翅8串，不要孜然、多辣椒粉、不要芝麻"},
    };
    // Wishes keep the order they were made in, and repeated seasonings are not merged: in the last
    // case the Normal sesame is skipped while the later None still adds 不要芝麻. When all wishes are
    // Normal the comma after the count goes too, as in the second case.
    for (const auto& c : cases) {
        game::OrderData order;
        order.foodItem = wings;
        order.foodCount = 8;
        order.requests = c.requests;
        EXPECT_EQ(game::SpeechBubbleText(order, SeasonName), c.bubble);
    }
}

// The sum is taken in minutes and wraps at 1440. 23:45 is minute 1425, plus 30 gives 1455, which
// is 15 past midnight: "00:15". 22:30 plus 90 lands exactly on 1440 and must read "00:00", not
// "24:00". Zero allowed minutes gives the order time back, with the hour padded to two digits.
TEST_F(ViewsTest, EndTimeAddsTheAllowedMinutesOnA24HourClock) {
    // hour, minute, allowed minutes, end time
    const struct {
        int hour, minute, handleTime;
        const char* end;
    } cases[] = {
        {23, 45, 30, "00:15"}, {18, 5, 49, "18:54"},  {23, 59, 49, "00:48"},
        {0, 30, 30, "01:00"},  {22, 30, 90, "00:00"}, {9, 0, 0, "09:00"},
    };
    for (const auto& c : cases) {
        game::OrderData order;
        order.orderTimeHour = c.hour;
        order.orderTimeMinute = c.minute;
        order.handleTime = c.handleTime;
        EXPECT_EQ(game::OrderItemUI::handleEndTime(order), c.end)
            << c.hour << ":" << c.minute << " + " << c.handleTime;
    }
}

TEST_F(ViewsTest, CustomerViewShowsTheBubbleAndTheHatOnlyOnHolidays) {
    // Makes a new view on each call, so no view carries its hat over from the day tested before.
    auto makeView = [this] {
        return scenes::BuildConsumerView(canvas, nullptr)->GetComponent<game::ConsumerUI>();
    };
    auto order = PlaceOrder(
        "3号", 8,
        {{SeasonType::Cumin, RequestLevel::None}, {SeasonType::Sesame, RequestLevel::More}});
    // Cannot be null here, because the fixture holds the customer.
    auto customer = order->customerRuntime.lock();
    customer->data->icon = engine::AssetRegistry::Instance().Picture("customer/role_02");

    for (int day : {1, 4}) {  // 1 October is a holiday, 4 October is not
        // The date is set before the views are built and initialised, so they meet the day under
        // test from the start.
        Clock().SetDate(2026, 10, day);
        game::ConsumerUI* first = makeView();
        // Two views on the same day must agree: a hat on the first customer must not use it up for
        // the next.
        game::ConsumerUI* second = makeView();
        first->Init(customer);
        second->Init(customer);
        EXPECT_EQ(first->dialogText->text, "老板，来鸡翅8串，不要孜然、多芝麻");
        EXPECT_EQ(first->icon->sprite, customer->data->icon);
        EXPECT_EQ(first->holidayHat->activeSelf(), day == 1);
        EXPECT_EQ(second->holidayHat->activeSelf(), day == 1);
    }
}

// ---- Order list ----

TEST_F(ViewsTest, OrderListHasOneRowPerOpenOrderWithLinesBetween) {
    game::OrderQueueUI* queue = BuildQueue();
    Clock().SetTime(23, 45, 0);
    auto first = PlaceOrder("0号", 8);
    PlaceOrder("1号", 5);
    PlaceOrder("2号", 12);
    Frames(1);

    std::vector<GameObject*> rows = LiveChildren(queue->content);
    // Three orders make three rows with two lines between them, so rows sit at even child indices
    // and lines at odd ones. The tests below count on this when they take child 2 as the second
    // row or 2 * i as row i.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(queue->waitOrderCount->text, "3");
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->name(), i % 2 == 0 ? "OrderItemUI" : "HorizontalLine");
    auto* line = rows[1]->GetComponent<engine::Image>();
    EXPECT_EQ(rows[1]->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(500, 2));
    EXPECT_EQ(line->color, engine::Color(0.4f, 0.3f, 0.2f, 0.4f));

    auto* row = rows[0]->GetComponent<game::OrderItemUI>();
    EXPECT_EQ(row->currentOrder, first);
    EXPECT_EQ(row->tableText->text, "0号");
    EXPECT_EQ(row->foodText->text, "鸡翅 x8");
    // This test does not choose the allowed minutes, so the expected text is worked out from the
    // order instead of being written down.
    EXPECT_EQ(row->endTime->text, game::EndTimeText(*first));

    for (const auto& order : Book().GetOrderDataNoComplete())
        Book().CompleteOrder(order);
    // No frame runs between completing the orders and this check, so the list must mark its rows
    // for removal as the orders close. LiveChildren skips rows that are marked but not yet gone.
    EXPECT_TRUE(LiveChildren(queue->content).empty());
    EXPECT_EQ(queue->waitOrderCount->text, "0");
}

TEST_F(ViewsTest, ClickingARowMakesItsOrderCurrentAndShowsItInTheDetailPanel) {
    // The panel comes first because the queue is handed it when built.
    game::OrderDetailPanel* panel = BuildDetailPanel();
    game::OrderQueueUI* queue = BuildQueue(panel);
    PlaceOrder("0号", 8);
    PlaceOrder("1号", 5);
    Frames(1);
    EXPECT_EQ(panel->titleText->text, "0号 订单详情");  // the first open order by default
    // Taking the sounds also empties the record, so the check after the click sees that click's
    // sound alone.
    game::Feedback::TakeSounds();

    // Child 1 is the dividing line, so child 2 is the second order's row.
    auto* second = LiveChildren(queue->content)[2]->GetComponent<game::OrderItemUI>();
    second->button->onClick.Invoke();
    EXPECT_EQ(Book().currentMakrOrder, second->currentOrder);
    EXPECT_EQ(panel->titleText->text, "1号 订单详情");
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    EXPECT_EQ(Store().GetOperationLogNum(game::OperationType::OpenOrderItem), 1);

    // A row that shows no order refuses.
    auto* empty = queue->orderItemTemplate(canvas)->GetComponent<game::OrderItemUI>();
    empty->OnClickItem();
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"reject_click"});
    EXPECT_EQ(Store().GetOperationLogNum(game::OperationType::OpenOrderItem), 1);
}

// The detail panel shows the order in the works without being asked: the first open order at
// once, the grill's order while skewers lie on it. A row picked meanwhile waits as the next one
// and is the order being made once the grill's order is served. Rows say which is which.
TEST_F(ViewsTest, TheDetailFollowsTheGrillAndAPickedRowWaitsAsNext) {
    game::OrderDetailPanel* panel = BuildDetailPanel();
    game::OrderQueueUI* queue = BuildQueue(panel);
    // The scenario needs a grill manager; it is made before any order is placed, and the detail
    // panel follows it from here on.
    Service<game::GrillManager>();
    const game::OrderDataPtr first = PlaceOrder("0号", 4);
    PlaceOrder("1号", 5);
    PlaceOrder("2号", 6);
    Frames(1);
    EXPECT_EQ(panel->titleText->text, "0号 订单详情");
    // Looks the row up afresh on every call. The list rebuilds its rows when an order closes, so a
    // stored row pointer would go stale halfway through the test.
    auto row = [&](int i) {
        return LiveChildren(queue->content)[2 * i]->GetComponent<game::OrderItemUI>();
    };
    // An inactive tag reads as an empty string, whatever text it still carries.
    auto tag = [&](int i) {
        return row(i)->stateTag->activeSelf() ? row(i)->stateText->text : std::string();
    };

    // The plate lays the first order on the grill.
    game::GrillManager::Instance->setCurrentMakeOrder(Book().getCurrentMakeOrderData());
    game::GrillManager::Instance->LoadCurrentOrderToGrill();
    Frames(1);
    EXPECT_EQ(tag(0), "在烤");
    EXPECT_TRUE(row(0)->highlight->activeSelf());
    // Drops earlier toasts, so that the comparison below sees just the one from picking the row.
    game::Feedback::TakeToasts();
    row(2)->button->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(game::Feedback::TakeToasts(), std::vector<std::string>{"已排为下一单"});
    // The pick must not take the panel away from the order on the grill; it shows up as a tag on
    // the picked row, without the highlight.
    EXPECT_EQ(panel->titleText->text, "0号 订单详情");
    EXPECT_EQ(tag(2), "下一单");
    EXPECT_FALSE(row(2)->highlight->activeSelf());
    EXPECT_EQ(tag(1), "");

    // The serve, as serving closes an order.
    game::GrillManager::Instance->Clear();
    Book().ClearCurrentOrder();
    Book().CompleteOrder(first);
    Frames(2);
    // Shows that the pick was remembered: 1号 is now the first open order, so falling back to the
    // default would show that one instead.
    EXPECT_EQ(panel->titleText->text, "2号 订单详情");
    EXPECT_EQ(tag(1), "当前");  // the rows were rebuilt: 1号 and 2号 are left
    EXPECT_TRUE(row(1)->highlight->activeSelf());
}

// ---- Order detail panel ----

TEST_F(ViewsTest, DetailPanelListsEveryWishWithItsShakes) {
    game::OrderDetailPanel* panel = BuildDetailPanel();
    // With no order placed, the panel must settle on its empty view by itself, without a call to
    // Refresh.
    Frames(1);
    EXPECT_TRUE(panel->emptyRoot->activeSelf());
    EXPECT_FALSE(panel->detailRoot->activeSelf());

    const game::OrderDataPtr third = PlaceOrder("3号", 8,
                                                {{SeasonType::Cumin, RequestLevel::None},
                                                 {SeasonType::Oil, RequestLevel::Normal},
                                                 {SeasonType::Sesame, RequestLevel::More}});
    panel->Refresh();
    EXPECT_FALSE(panel->emptyRoot->activeSelf());
    EXPECT_TRUE(panel->detailRoot->activeSelf());
    EXPECT_EQ(panel->titleText->text, "3号 订单详情");
    EXPECT_EQ(panel->foodText->text, "鸡翅 x8");
    // 8 skewers at PlaceOrder's default price of 6.
    EXPECT_EQ(panel->incomeText->text, "48");
    std::vector<std::pair<std::string, std::string>> rows;
    // Reads the rows in child order, so the comparison also checks that the wishes keep their
    // order. Unlike the speech bubble, the panel lists Normal wishes too, as ×1.
    for (GameObject* row : LiveChildren(panel->requestRoot)) {
        auto* item = row->GetComponent<game::RequestItemUI>();
        rows.emplace_back(item->levelText->text, item->nameText->text);
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"不要", "孜然"}, {"×1", "油"}, {"×2", "芝麻"}};
    EXPECT_EQ(rows, expected);

    // A plain wish shows too (and the old rows go).
    Book().CompleteOrder(third);
    PlaceOrder("4号", 6, {{SeasonType::Cumin, RequestLevel::Normal}});
    panel->Refresh();
    EXPECT_EQ(panel->titleText->text, "4号 订单详情");
    // The first order left three rows. A single live one proves that Refresh cleared them before
    // adding the new wish.
    ASSERT_EQ(LiveChildren(panel->requestRoot).size(), 1u);
    EXPECT_EQ(
        LiveChildren(panel->requestRoot)[0]->GetComponent<game::RequestItemUI>()->levelText->text,
        "×1");
}

TEST_F(ViewsTest, RequestLevelWordsGiveTheShakesOrTheRefusal) {
    EXPECT_EQ(game::RequestItemUI::GetLevelText(RequestLevel::None), "不要");
    EXPECT_EQ(game::RequestItemUI::GetLevelText(RequestLevel::Normal), "×1");
    EXPECT_EQ(game::RequestItemUI::GetLevelText(RequestLevel::More), "×2");
    // A value outside the three levels gives an empty text instead of borrowing the wording of
    // another level.
    EXPECT_EQ(game::RequestItemUI::GetLevelText(static_cast<RequestLevel>(7)), "");
}

// ---- Rules pager ----

class PagerTest : public ViewsTest {
  protected:
    // The shipped pager, cut down to its first `pageCount` pages.
    game::TutorialPager* BuildPager(std::size_t pageCount) {
        auto* pager = scenes::BuildTutorialPager(canvas)->GetComponent<game::TutorialPager>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros work only in functions returning
        // void. With too few pages the loop below does nothing and the pager is still returned.
        EXPECT_GE(pager->pages.size(), pageCount);
        while (pager->pages.size() > pageCount) {
            // The page is hidden before it leaves the list; afterwards the pager no longer knows
            // it and could not switch it off.
            pager->pages.back()->SetActive(false);
            pager->pages.pop_back();
        }
        return pager;
    }
};

TEST_F(PagerTest, PageButtonsShowWhatMakesSenseOnThePage) {
    // pages, asked page, shown page, previous, next, close
    const struct {
        std::size_t pages;
        int ask, shown;
        bool left, right, close;
    } cases[] = {
        {1, 0, 0, false, false, true}, {3, 0, 0, false, true, false},  {3, 1, 1, true, true, false},
        {3, 7, 2, true, false, true},  {3, -1, 0, false, true, false},
    };
    // The asked page is clamped to the pages there are: 7 of 3 pages shows index 2, and -1 shows
    // 0. Close appears on the last page alone, so a single page is first and last at once and has
    // neither arrow. A reader of several pages must reach the end to find the close button.
    for (const auto& c : cases) {
        game::TutorialPager* pager = BuildPager(c.pages);
        pager->ShowPage(c.ask);
        EXPECT_EQ(pager->index, c.shown);
        for (std::size_t i = 0; i < c.pages; ++i)
            EXPECT_EQ(pager->pages[i]->activeSelf(), static_cast<int>(i) == c.shown);
        EXPECT_EQ(pager->leftBtn->gameObject()->activeSelf(), c.left) << c.pages << "/" << c.ask;
        EXPECT_EQ(pager->rightBtn->gameObject()->activeSelf(), c.right) << c.pages << "/" << c.ask;
        EXPECT_EQ(pager->closeBtn->gameObject()->activeSelf(), c.close) << c.pages << "/" << c.ask;
    }
}

TEST_F(PagerTest, ButtonsTurnPagesUntilTheCloseStarts) {
    game::TutorialPager* pager = BuildPager(3);
    Frames(1);
    pager->rightBtn->onClick.Invoke();
    EXPECT_EQ(pager->index, 1);
    pager->leftBtn->onClick.Invoke();
    EXPECT_EQ(pager->index, 0);
    pager->Close();
    // Page 1 exists, so this would turn the page if Close had not begun. From then on the pager
    // ignores page turns.
    pager->Right();
    EXPECT_EQ(pager->index, 0);
}

TEST_F(PagerTest, CloseFliesAwayOnUnscaledTimeOnceAndLetsCustomersCome) {
    // Must exist before the pager's first frame, since its first showing pauses the customers
    // through this manager.
    Service<game::ConsumerManager>();
    game::TutorialPager* pager = BuildPager(2);
    engine::RectTransform* panel = pager->panelRoot;
    ASSERT_NE(panel, nullptr);
    // Noted before anything moves; the flight is measured against it, and reopening has to return
    // exactly here.
    const engine::Vector2 rest = panel->anchoredPosition;
    Frames(1);
    EXPECT_TRUE(game::ConsumerManager::Instance->isPause);  // its first showing holds them

    engine::Time::SetTimeScale(0.0f);  // the settings panel froze the game
    // Leaves the pager on its last page, so that index 0 after Open shows a real reset.
    pager->ShowPage(1);
    pager->Close();
    // The second call must not start another flight; the routine count below stays at one.
    pager->Close();
    // Customers are let in as soon as Close is called, not when the panel has finished flying
    // away.
    EXPECT_FALSE(game::ConsumerManager::Instance->isPause);
    EXPECT_EQ(pager->runningRoutineCount(), 1u);
    Frames(10);  // a sixth of a second: on its way up and to the right, shrinking
    EXPECT_TRUE(pager->closing);
    EXPECT_GT(panel->anchoredPosition.x, rest.x);
    EXPECT_GT(panel->anchoredPosition.y, rest.y);
    EXPECT_LT(panel->localScale.x, 1.0f);
    // Thirty frames in all, half a second, after which the pager has switched itself off.
    Frames(20);
    EXPECT_FALSE(pager->gameObject()->activeSelf());

    // Opening again puts it back at rest on its first page; customers stay free.
    pager->Open();
    EXPECT_FALSE(pager->closing);
    EXPECT_EQ(panel->anchoredPosition, rest);
    EXPECT_EQ(panel->localScale, engine::Vector2(1, 1));
    EXPECT_EQ(pager->index, 0);
    // Gives the reopened pager a frame in which it could pause the customers again; it must not,
    // as the hold belongs to its first showing.
    Frames(1);
    EXPECT_FALSE(game::ConsumerManager::Instance->isPause);
    // The time scale is a static engine setting, so it is put back to normal for whatever runs
    // next.
    engine::Time::SetTimeScale(1.0f);
}

// ---- Beginner tutorial ----

TEST_F(ViewsTest, TutorialGatesLetOnlyTheExpectedActionThrough) {
    // step, gates add coal / up grill / brush oil / flip / season 0 1 2, arrow target, hint
    const struct {
        TutorialStep step;
        bool coal, grill, oil, flip, s0, s1, s2;
        const char* arrow;
        const char* tip;
    } cases[] = {
        {TutorialStep::None, false, false, false, false, false, false, false, "", ""},
        {TutorialStep::AddCoal, true, false, false, false, false, false, false, "AddCoalButton",
         "点击【添加碳】添加木炭。"},
        {TutorialStep::BrushOil, false, false, true, false, false, false, false, "BrushOilButton",
         "烧烤前先刷油，点击【刷油】。"},
        {TutorialStep::SeasonChili, false, false, false, false, false, true, false, "ChiliJar",
         "再点击【辣椒粉】。"},
        {TutorialStep::FlipMeat, false, false, false, true, false, false, false, "GrillMeat",
         "当颜色变深时，点击肉串翻面。"},
        {TutorialStep::Finish, false, false, false, false, false, false, false, "",
         "教程结束，开始正式营业！"},
        {static_cast<TutorialStep>(42), false, false, false, false, false, false, false, "", ""},
    };
    game::BeginnerTutorial tutorial;  // a beginner before BeginTutorial
    // The gates follow from the current step, so setting it directly is enough to test each row.
    // Each action step tried opens exactly one gate. Finish keeps a hint but has no gate or arrow
    // target, and the undefined step 42 behaves like None.
    for (const auto& c : cases) {
        tutorial.SetStep(c.step);
        EXPECT_EQ(tutorial.isAddCoal(), c.coal);
        EXPECT_EQ(tutorial.isUpGrill(), c.grill);
        EXPECT_EQ(tutorial.isBrushOil(), c.oil);
        EXPECT_EQ(tutorial.isFlipMeat(), c.flip);
        EXPECT_EQ(tutorial.isClickSeason(0), c.s0);
        EXPECT_EQ(tutorial.isClickSeason(1), c.s1);
        EXPECT_EQ(tutorial.isClickSeason(2), c.s2);
        EXPECT_EQ(tutorial.GetArrowTargetName(), c.arrow);
        EXPECT_EQ(tutorial.GetStepTip(), c.tip);
    }

    // A player past the first day gets no steps and passes every gate.
    Record().businessDay = 1;
    tutorial.BeginTutorial();
    EXPECT_FALSE(tutorial.isBeginner);
    EXPECT_EQ(tutorial.currentStep, TutorialStep::None);
    // Index 5 lies outside the three seasonings the table tries, which shows that for an
    // experienced player the index does not matter.
    EXPECT_TRUE(tutorial.isAddCoal() && tutorial.isUpGrill() && tutorial.isBrushOil() &&
                tutorial.isFlipMeat() && tutorial.isClickSeason(5));
    EXPECT_EQ(tutorial.GetStepTip(), "");
    EXPECT_TRUE(tutorial.IsTutorialFinished());
    // With no tour running, NextStep must not start one.
    tutorial.NextStep();
    EXPECT_EQ(tutorial.currentStep, TutorialStep::None);
}

TEST_F(ViewsTest, TutorialStepsRunFromAddCoalAndStopAtFinish) {
    game::BeginnerTutorial tutorial;
    tutorial.BeginTutorial();  // business day 0
    EXPECT_TRUE(tutorial.isBeginner);
    EXPECT_EQ(tutorial.currentStep, TutorialStep::AddCoal);
    tutorial.SetStep(TutorialStep::Serve);
    // The first call goes from Serve to Finish. The second must stay there and not run past the
    // last step.
    tutorial.NextStep();
    tutorial.NextStep();
    EXPECT_EQ(tutorial.currentStep, TutorialStep::Finish);
    EXPECT_TRUE(tutorial.IsTutorialFinished());
    EXPECT_EQ(tutorial.GetArrowTargetName(), "");
    // The call returns null, and its effect is on the step: it puts the finished tour back at
    // AddCoal.
    EXPECT_EQ(tutorial.beginnerTutorial(), nullptr);
    EXPECT_EQ(tutorial.currentStep, TutorialStep::AddCoal);
}

TEST_F(ViewsTest, TutorialSeesAStepDoneByWhatItChangesOnTheStall) {
    game::StallSnapshot empty;
    game::StallSnapshot skewer;
    skewer.hasSkewer = true;
    // Takes the snapshot by value and changes the copy, so `empty` and `skewer` stay as they are
    // for the following rows.
    auto with = [](game::StallSnapshot s, auto change) {
        change(s);
        return s;
    };
    // step, the stall as the step begins, the stall now, done
    const struct {
        TutorialStep step;
        game::StallSnapshot before, now;
        bool done;
    } cases[] = {
        {TutorialStep::AddCoal, empty, with(empty, [](auto& s) { s.coalInGrill = 1; }), true},
        {TutorialStep::AddCoal, with(empty, [](auto& s) { s.coalInGrill = 3; }),
         with(empty, [](auto& s) { s.coalInGrill = 3; }), false},
        {TutorialStep::UpGrill, empty, skewer, true},
        {TutorialStep::BrushOil, skewer, with(skewer, [](auto& s) { s.cumin = 1; }), false},
        {TutorialStep::BrushOil, skewer, with(skewer, [](auto& s) { s.oil = 1; }), true},
        {TutorialStep::SeasonChili, skewer, with(skewer, [](auto& s) { s.chili = 2; }), true},
        {TutorialStep::FlipMeat, with(skewer, [](auto& s) { s.frontFacingFire = false; }),
         with(skewer, [](auto& s) { s.frontFacingFire = false; }), false},
        {TutorialStep::FlipMeat, with(skewer, [](auto& s) { s.frontFacingFire = false; }), skewer,
         true},
        {TutorialStep::WaitCook, skewer, with(skewer, [](auto& s) { s.cookedEnough = true; }),
         true},
        {TutorialStep::Serve, skewer, empty, true},
        {TutorialStep::Finish, empty, skewer, false},
    };
    // Each row compares the stall now with the stall when the step began. An unchanged state is
    // not progress: 3 pieces of coal before and after leave AddCoal open. Nor is a change of
    // another kind, such as cumin during BrushOil. Finish is never done, whatever changes.
    for (const auto& c : cases) {
        game::TutorialProgress progress;
        progress.BeginStep(c.step, c.before);
        EXPECT_EQ(progress.Observe(c.now), c.done) << static_cast<int>(c.step);
    }

    // Coal burning away meanwhile does not hide the piece added after it.
    game::TutorialProgress coal;
    coal.BeginStep(TutorialStep::AddCoal, with(empty, [](auto& s) { s.coalInGrill = 2; }));
    EXPECT_FALSE(coal.Observe(with(empty, [](auto& s) { s.coalInGrill = 1; })));
    EXPECT_TRUE(coal.Observe(with(empty, [](auto& s) { s.coalInGrill = 2; })));

    // An emptied grill sends the seasoning steps back to loading; serving empties it too.
    game::TutorialProgress lost;
    lost.BeginStep(TutorialStep::SeasonSesame, skewer);
    EXPECT_TRUE(lost.LostSkewer(empty));
    // The same object is reused; BeginStep replaces both the step and its starting snapshot.
    lost.BeginStep(TutorialStep::Serve, skewer);
    EXPECT_FALSE(lost.LostSkewer(empty));
}

TEST_F(ViewsTest, HintsPointAtTheNamedElementAndMoveOnWhenTheStepIsDone) {
    // The arrow positions below are measured from the screen centre, so the size has to be fixed
    // first.
    engine::Screen::SetSize(1920, 1080);
    Service<game::CoalManager>();
    engine::RectTransform* button = engine::CreateUIRect("AddCoalButton", canvas);
    button->Place({0, 0}, {100, 100}, {200, 96});  // bottom-left corner at (100, 100)
    auto* hints = scenes::BuildTutorialHints(canvas)->GetComponent<game::TutorialHintUI>();
    Frames(1);  // business day 0: the tour starts at adding coal
    EXPECT_TRUE(hints->hintRoot->activeSelf());
    EXPECT_EQ(hints->hintText->text, "点击【添加碳】添加木炭。");
    ASSERT_TRUE(hints->arrow->gameObject()->activeSelf());
    // Just above the button's top centre (200, 196), from the overlay's centre (960, 540).
    EXPECT_EQ(hints->arrow->anchoredPosition, engine::Vector2(-760, -336));
    EXPECT_EQ(hints->arrow->localRotation, 0.0f);

    // No room above an element at the top edge: the arrow points up from below it.
    button->Place({0, 1}, {100, -10}, {200, 96});
    Frames(1);
    // The button now spans from 1080 - 10 = 1070 down to 1070 - 96 = 974. The arrow goes 8 below
    // that, to 966, which is 966 - 540 = 426 from the centre.
    EXPECT_EQ(hints->arrow->anchoredPosition, engine::Vector2(-760, 426));
    EXPECT_EQ(hints->arrow->localRotation, 180.0f);

    // The open rules pager hides the hints.
    GameObject* pager = engine::CreateUIObject("TutorialPager", canvas);
    Frames(1);
    EXPECT_FALSE(hints->hintRoot->activeSelf());
    EXPECT_FALSE(hints->arrow->gameObject()->activeSelf());
    // Switching the object off is enough to bring the hints back; it need not be destroyed.
    pager->SetActive(false);

    // A piece of coal in the grill is the step done; the next step's element is not on screen.
    ++game::CoalManager::Instance->coalData.currentCoalCount;
    Frames(1);
    EXPECT_EQ(hints->tutorial->currentStep, TutorialStep::UpGrill);
    EXPECT_EQ(hints->hintText->text, "点击右下角肉串，把它放到烤架上。");
    // A missing target hides the arrow but leaves the hint text standing.
    EXPECT_FALSE(hints->arrow->gameObject()->activeSelf());

    // The finishing words stay a moment, fade and are gone, on real time: a paused stall too.
    hints->tutorial->SetStep(TutorialStep::Finish);
    engine::Time::SetTimeScale(0.0f);
    // Two seconds at sixty frames each: the text is still at full strength.
    Frames(120);
    EXPECT_TRUE(hints->hintRoot->activeSelf());
    EXPECT_EQ(hints->hintText->text, "教程结束，开始正式营业！");
    EXPECT_FLOAT_EQ(hints->hintFade->alpha, 1.0f);
    Frames(45);  // 2.75 s
    EXPECT_TRUE(hints->hintRoot->activeSelf());
    EXPECT_GT(hints->hintFade->alpha, 0.0f);
    EXPECT_LT(hints->hintFade->alpha, 1.0f);
    // 185 frames in all, a little over three seconds. The fade is under way at 2.75 s and must be
    // over by now.
    Frames(20);
    EXPECT_FALSE(hints->hintRoot->activeSelf());
}

// ---- Stock views ----

TEST_F(ViewsTest, StockRowsShowLotsWithServingsOfKnownFoods) {
    auto lot = [](game::FoodType type, int count, int price) {
        auto item = std::make_shared<game::FoodItemCount>();
        item->foodType = type;
        item->count = count;
        item->sellPrice = price;
        return item;
    };
    // The accessor gives access to the stored list itself, so the assignment replaces all lots.
    Store().GetAllFoodItemCounts() = {
        lot(game::FoodType::ChickenWings, 12, 8), lot(game::FoodType::ChickenWings, 0, 8),
        lot(game::FoodType::Lobster, 5, 40),  // no such food in this catalogue
        lot(game::FoodType::ChickenWings, 3, 9)};
    const auto rows = game::StockPanelUI::CurrentStockRows();
    // Four lots give two rows: the sold-out lot and the unknown food drop out. The two wings lots
    // stay apart because rows stand for lots, not foods; merged, they would be one row of 15.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].stockCount, 3);

    auto* panel = scenes::BuildStockPanel(canvas)->GetComponent<game::StockPanelUI>();
    auto* item = panel->stockItemPrefab(canvas)->GetComponent<game::StockItemUI>();
    item->Refresh(rows[0]);
    EXPECT_EQ(item->foodItemName->text, "鸡翅");
    EXPECT_EQ(item->foodItemCount->text, "12 串");
    EXPECT_EQ(item->sellPrice->text, "¥ 8");
    EXPECT_EQ(item->foodItemIcon->sprite, wings->foodIcon);
}

TEST_F(ViewsTest, SeasoningRowCopesWithMissingNamesAndPictures) {
    auto* panel = scenes::BuildSeasonTimePanel(canvas)->GetComponent<game::SeasonTimePanelUI>();
    auto* item = panel->seasonItemPrefab(canvas)->GetComponent<game::SeasonTimeItemUI>();
    const engine::PictureRef bottle =
        engine::AssetRegistry::Instance().Picture("season/cumin_bottle");

    game::SeasonTimeData cumin{SeasonType::Cumin, "孜然", bottle, 0};
    item->Refresh(&cumin);
    EXPECT_EQ(item->seasonNameText->text, "孜然");
    EXPECT_EQ(item->seasonTimeText->text, "0 次");
    EXPECT_TRUE(item->seasonIcon->enabled());

    // A picture id from an earlier run names nothing now.
    engine::Debug::TakeCaptured();
    game::SeasonTimeData stale{SeasonType::Sesame, "", engine::PictureRef{987654}, 12};
    // The same row is refreshed again on purpose: the icon and name left from cumin must not
    // survive into this state.
    item->Refresh(&stale);
    EXPECT_EQ(item->seasonNameText->text, "未知");
    EXPECT_EQ(item->seasonTimeText->text, "12 次");
    EXPECT_FALSE(item->seasonIcon->enabled());
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "无法加载季节图标: "));

    // With no data at all, the texts become empty instead of falling back to 未知 and a count.
    item->Refresh(nullptr);
    EXPECT_EQ(item->seasonNameText->text, "");
    EXPECT_EQ(item->seasonTimeText->text, "");
    EXPECT_FALSE(item->seasonIcon->enabled());
}

TEST_F(ViewsTest, StallInfoShowsTheCoalInStockNotInTheGrill) {
    Service<game::CoalManager>();
    auto coal = std::make_shared<game::GoodsCountData>();
    coal->goodsId = game::GoodsId::Coal;
    coal->isFoodItem = false;
    coal->count = 12;
    Record().goodsCountData.push_back(coal);
    // Differs from the 12 in stock, so showing the grill's coal by mistake would fail the text
    // check below.
    game::CoalManager::Instance->coalData.currentCoalCount = 5;

    GameObject* object = scenes::BuildStallInfo(canvas);
    auto* info = object->GetComponent<game::StallInfoUI>();
    EXPECT_FALSE(object->activeSelf());  // hides itself when created
    info->OpenPanel();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(info->coalCount->text, "碳: 12");
    info->closeButton->onClick.Invoke();
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(ViewsTest, CookBookScoreWindowDropsTrailingZeros) {
    // cooked from, burned from, shown window
    const struct {
        float cookedMax, burnedMin;
        const char* window;
    } cases[] = {{85.0f, 85.0f, "85-85"}, {72.5f, 90.0f, "72.5-90"}, {60.25f, 100.0f, "60.25-100"}};
    // Trailing zeros go, and the point with them when nothing follows it: 90.0 becomes "90", while
    // 72.5 and 60.25 keep their decimals. Equal bounds are still written as a pair, "85-85".
    for (const auto& c : cases) {
        game::FoodItem food;
        food.cookedMax = c.cookedMax;
        food.burnedMin = c.burnedMin;
        EXPECT_EQ(game::FoodItemDataUI::ScoreWindowText(food), c.window);
    }
}

}  // namespace
