/*
 * Builds five full-canvas pages of stall views and shows one at a time. ViewsTestPages holds the
 * pages and a parallel list of fillers; showing a page activates it and then runs its filler,
 * which puts sample data into the views or the services behind them. The first filler waits for
 * Start, because the services are not awake while the scene is being built. The catalogues must be
 * loaded before anything is built, and the page lists must be complete before the first Show.
 */
#include "scenes/dev/ViewsTestScene.h"

#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Order/OrderDetailPanel.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Stall/SeasonTimePanelUI.h"
#include "game/BBQ/Stall/StallInfoUI.h"
#include "game/BBQ/Stall/StockPanelUI.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Root/Catalogues.h"
#include "scenes/shared/ViewParts.h"
#include "scenes/stall/StallViewTemplates.h"

namespace scenes {

using engine::GameObject;
using namespace parts;

namespace {

// Shows one page of views at a time. A page's views rebuild from the saved game when shown,
// so its samples are put in again each time.
class ViewsTestPages : public engine::Behaviour {
  public:
    // Entry i belongs with fillers[i], so both lists need the same length and order. The pages
    // belong to the scene, not to this list.
    std::vector<GameObject*> pages;
    std::vector<std::function<void()>> fillers;  // one per page
    int shown = 0;

    void Show(int index) {
        // Wraps round, so the button can just ask for the next index: with five pages, 5 becomes
        // 0. Needs at least one page, or the remainder divides by zero, and an index that is not
        // negative.
        shown = index % static_cast<int>(pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i)
            pages[i]->SetActive(static_cast<int>(i) == shown);
        // Runs after activation, since a view rebuilds when shown and would replace samples put in
        // earlier. Before Start the filler is skipped, and an empty filler means the page needs no
        // samples.
        if (started_ && fillers[shown]) fillers[shown]();
    }

  protected:
    // Makes up for the filler that Show skipped during the build, for whichever page is current by
    // now.
    void Start() override {
        started_ = true;
        if (fillers[shown]) fillers[shown]();
    }

  private:
    // Set in Start; until then Show switches pages without filling them.
    bool started_ = false;
};

// One customer with one order. The texts are borrowed pointers, here to string literals; icon is
// the name of a picture in the AssetRegistry.
struct SampleOrder {
    const char* customerName;
    const char* icon;
    game::FoodType food;
    int count;
    int price;
    std::vector<game::OrderRequest> requests;
};

// Returns null when there is no FoodManager, and the caller then builds no view for this sample.
game::CustomerRuntimePtr PlaceSampleOrder(game::OrderManager& book, const SampleOrder& sample) {
    auto* foods = game::RequireService<game::FoodManager>();
    if (!foods) return nullptr;
    auto runtime = std::make_shared<game::CustomerRuntime>();
    runtime->data = std::make_shared<game::CustomerData>();
    runtime->data->customerName = sample.customerName;
    runtime->data->icon = engine::AssetRegistry::Instance().Picture(sample.icon);
    runtime->data->requests = sample.requests;
    game::FoodItemPtr food = foods->GetFoodItem(sample.food);
    // The customer's data is complete before the order is created from it, and the new order is
    // stored back so that the runtime leads to both.
    runtime->order = book.Create(runtime, food, sample.count, sample.price);
    return runtime;
}

engine::PictureRef Art(const char* name) {
    return engine::AssetRegistry::Instance().Picture(name);
}

// Three customers late in the evening, so the end times run past midnight.
void PlaceSampleCustomers(GameObject* customerRow) {
    using game::RequestLevel;
    using game::SeasonType;
    auto* book = game::RequireService<game::OrderManager>();
    // Coming back to this page finds the earlier orders still in the book and adds none. Once the
    // book is empty, a new set is placed.
    if (!book || !book->orderDataList.empty()) return;
    // Set before the orders are created, so they are placed at 23:45. The clock is optional:
    // without it the samples are still placed.
    if (auto* clock = game::FindService<game::GameTimeManager>()) clock->SetTime(23, 45, 0);
    const std::vector<SampleOrder> orders{
        {"3号",
         "customer/role_02",
         game::FoodType::ChickenWings,
         8,
         6,
         {{SeasonType::Cumin, RequestLevel::None},
          {SeasonType::RedChiliPowder, RequestLevel::More},
          {SeasonType::Sesame, RequestLevel::Normal}}},
        {"熟客",
         "customer/role_03",
         game::FoodType::PorkBelly,
         12,
         5,
         {{SeasonType::Cumin, RequestLevel::Normal},
          {SeasonType::PepperAndSalt, RequestLevel::More}}},
        {"5号",
         "customer/role_07",
         game::FoodType::KingCrab,
         1,
         268,
         {{SeasonType::PepperAndSalt, RequestLevel::None},
          {SeasonType::RedChiliPowder, RequestLevel::More},
          {SeasonType::SoySauce, RequestLevel::None},
          {SeasonType::Cumin, RequestLevel::Normal}}},
    };
    for (const SampleOrder& sample : orders)
        if (auto runtime = PlaceSampleOrder(*book, sample)) BuildConsumerView(customerRow, runtime);
    // Checked again because every sample may have failed, and then there is no first element to
    // select.
    if (!book->orderDataList.empty()) book->SetCurrentOrder(book->orderDataList[0]);
}

// Adds rows without clearing any first, unlike FillSampleSeasonings. Chicken wings come twice with
// different numbers, to show how the panel treats a repeated name.
void FillSampleStock(game::StockPanelUI* stock) {
    stock->CreateItem({"鸡翅", 12, Art("food/chicken_wings"), 8});
    stock->CreateItem({"五花肉", 30, Art("food/pork_belly"), 5});
    stock->CreateItem({"鸡翅", 6, Art("food/chicken_wings"), 9});
    stock->CreateItem({"帝王蟹", 2, Art("food/king_crab"), 268});
}

// In place of the saved game's rows: among them a nameless entry and one whose picture this
// run does not know.
void FillSampleSeasonings(game::SeasonTimePanelUI* seasons) {
    using game::SeasonType;
    for (GameObject* row : seasons->itemList)
        GameObject::Destroy(row);
    // Without this the list would keep pointers to the destroyed rows in front of the new ones.
    seasons->itemList.clear();
    // The last figure runs from 0 through 1 to 120, so empty, single and three-digit values can be
    // compared side by side.
    const std::vector<game::SeasonTimeData> rows{
        {SeasonType::Cumin, "孜然", Art("season/cumin_bottle"), 18},
        {SeasonType::Onion, "洋葱", engine::PictureRef{987654}, 5},
        {SeasonType::PepperAndSalt, "椒盐", Art("season/pepper_salt_bottle"), 42},
        {SeasonType::Sesame, "芝麻", Art("season/sesame_bottle"), 120},
        {SeasonType::MincedGarlic, "蒜末", Art("season/minced_garlic_bottle"), 1},
        {SeasonType::Oil, "油", Art("season/oil_bottle"), 7},
        {SeasonType::RedChiliPowder, "辣椒粉", Art("season/chili_bottle"), 0},
        {SeasonType::SoySauce, "", Art("season/soy_sauce_bottle"), 3},
    };
    for (const game::SeasonTimeData& row : rows)
        seasons->CreateItem(row);
}

// A page covers the whole canvas, so a position on a page equals the same position on the canvas.
GameObject* Page(const char* name, GameObject* canvas) {
    engine::RectTransform* rect = engine::CreateUIRect(name, canvas);
    rect->StretchToParent();
    return rect->gameObject();
}

// Moves a view and keeps the size its builder gave it. This suits views of fixed size: on a
// stretched rect, sizeDelta is a difference from the parent, not a size.
void Put(GameObject* view, float left, float top) {
    auto* rect = view->GetComponent<engine::RectTransform>();
    AtTopLeft(rect, left, top, rect->sizeDelta.x, rect->sizeDelta.y);
}

// Stand-ins of the stall elements the tutorial points at.
void MockStallElements(GameObject* page) {
    const struct {
        const char* name;
        const char* label;
        float x, y;
    } elements[] = {{"AddCoalButton", "添加碳", 160, 860},
                    {"BrushOilButton", "刷油", 560, 860},
                    {"CuminJar", "孜然", 960, 860},
                    {"GrillMeat", "肉串", 860, 40}};
    // These buttons get no listener; just their names, captions and places matter. The lower three
    // stand 400 apart and are 260 wide, so 140 stays free between them.
    for (const auto& e : elements) {
        engine::Button* button = WideButton(e.name, page, e.label);
        AtTopLeft(button->gameObject()->GetComponent<engine::RectTransform>(), e.x, e.y, 260,
                  kTouchSize);
    }
}

}  // namespace

void BuildViewsTestScene() {
    // Before the services' Awake (held back while the scene is built), which copies them.
    std::string error;
    // Does nothing when foods are already loaded. A failure is logged and the scene is still
    // built, with whatever the catalogues hold.
    if (game::GameCatalogues().foods.empty() && !game::LoadCatalogues(error))
        engine::Debug::LogError("ViewsTest: catalogues not loaded: {}", error);

    GameObject* canvas = engine::CreateCanvas("ViewsTestCanvas", nullptr);
    engine::Image* background = Fill("background", canvas, engine::Color::white());
    background->SetSprite("stall/background");
    auto* pages = canvas->AddComponent<ViewsTestPages>();

    GameObject* orders = Page("ordersPage", canvas);
    // Built before the queue, which needs this panel's component as an argument.
    GameObject* detail = BuildOrderDetailPanel(orders);
    Put(detail, 600, 24);
    Put(BuildOrderQueue(orders, detail->GetComponent<game::OrderDetailPanel>()), 24, 24);
    auto* stock = BuildStockPanel(orders)->GetComponent<game::StockPanelUI>();
    Put(stock->gameObject(), 1176, 24);
    engine::RectTransform* row = engine::CreateUIRect("customerRow", orders);
    row->Place({0.5f, 0.0f}, {120.0f, 24.0f}, {1080.0f, 460.0f});
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 30;
    GameObject* customerRow = row->gameObject();

    GameObject* stockPage = Page("stockPage", canvas);
    auto* seasons = BuildSeasonTimePanel(stockPage)->GetComponent<game::SeasonTimePanelUI>();
    Put(seasons->gameObject(), 24, 24);
    auto* info = BuildStallInfo(stockPage)->GetComponent<game::StallInfoUI>();

    GameObject* bookPage = Page("cookBookPage", canvas);
    BuildCookBookPanel(bookPage);
    GameObject* pagerPage = Page("pagerPage", canvas);
    BuildTutorialPager(pagerPage);
    GameObject* tutorialPage = Page("tutorialPage", canvas);
    // Comes before the hints, so that the hints are created later and lie over the elements.
    MockStallElements(tutorialPage);
    BuildTutorialHints(tutorialPage);

    // The order here is the order of viewing and must match the fillers below. The pager and the
    // tutorial page have empty fillers.
    pages->pages = {orders, stockPage, bookPage, pagerPage, tutorialPage};
    // The lambdas hold plain pointers to views on the pages, so they must not run after those
    // views are destroyed.
    pages->fillers = {[customerRow, stock] {
                          PlaceSampleCustomers(customerRow);
                          FillSampleStock(stock);
                      },
                      [seasons, info] {
                          FillSampleSeasonings(seasons);
                          info->OpenPanel();
                      },
                      // Locks are not saved: every food may show in the cook book here.
                      [] {
                          if (auto* market = game::RequireService<game::GoodsItemManager>())
                              for (const auto& goods : market->goodsItems)
                                  goods->isUnLock = true;
                      },
                      {},
                      {}};
    // Belongs to the canvas and not to a page, so it stays when the pages change; being created
    // last, it lies over them.
    engine::Button* next = WideButton("viewsNextPage", canvas, "下一组");
    next->gameObject()->GetComponent<engine::RectTransform>()->Place({1.0f, 0.0f}, {-24.0f, 24.0f},
                                                                     {220.0f, kTouchSize});
    next->onClick.AddListener([pages] { pages->Show(pages->shown + 1); });
    // Leaves the first page active and hides the other four. Its filler does not run yet; Start
    // does that.
    pages->Show(0);
}

}  // namespace scenes
