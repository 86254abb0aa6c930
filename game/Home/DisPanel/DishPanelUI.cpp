/*
 * Lists the dishes that can be prepared, a page at a time, and saves them with their prices.
 * Enabling the panel builds a fresh list and shows its first page; turning a page and saving both
 * end in RefreshPage, which rebuilds the visible rows from dishList. The rows write price changes
 * straight into that list, so they survive page turns and are what the save passes on.
 */
#include "game/Home/DisPanel/DishPanelUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/UILineTool.h"
#include "game/Common/ViewHelpers.h"
#include "game/Home/DisPanel/DishItemUI.h"
#include "game/Home/Task/TaskManager.h"

namespace game {

namespace {
constexpr float kDividerHeight = 4.0f;
constexpr engine::Color kDividerColour{0.4f, 0.3f, 0.2f, 1.0f};

// Lots with a count of 0 may remain in the player's data, so having a lot is not enough; one must
// have something left.
bool HasPreparedDishes() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return false;
    const auto& lots = store->GetUserData().foodItemCounts;
    return std::any_of(lots.begin(), lots.end(), [](const auto& lot) { return lot->count > 0; });
}

// The text is chosen only when the list is empty: one message if prepared food is in stock,
// another if the player has to buy ingredients first.
void ShowWhyEmpty(engine::Text* emptyText, bool empty) {
    if (!emptyText) return;
    emptyText->gameObject()->SetActive(empty);
    if (empty)
        emptyText->text = HasPreparedDishes() ? "配菜已备好，再打开这里可以重新调价"
                                              : "还没有食材，先去市场买些吧";
}

}  // namespace

void DishPanelUI::Awake() {
    prevButton->onClick.AddListener([this] { OnClickPrevPage(); });
    nextButton->onClick.AddListener([this] { OnClickNextPage(); });
    saveButton->onClick.AddListener([this] { OnClickSave(); });
    closeButton->onClick.AddListener([this] { OnClickClose(); });
}

// The page is reset before the list is rebuilt and drawn. Building replaces dishList, so prices
// changed but not saved are dropped when the panel opens again.
void DishPanelUI::OnEnable() {
    currentPage = 0;
    BuildDishList();
    RefreshPage();
    if (const UserDataManager* store = RequireService<UserDataManager>())
        coalText->text = fmt::format("碳: {}", store->GetGoodsCount(GoodsId::Coal));
}

void DishPanelUI::BuildDishList() {
    dishList = dish::BuildDishList();
}

void DishPanelUI::ClearContent() {
    DestroyChildren(content);
}

void DishPanelUI::RefreshPage() {
    ClearContent();
    // The page buttons step currentPage without a check, and a save empties the list, so the
    // number is brought back into range here before it is used as an index.
    currentPage = dish::ClampPage(currentPage, dishList.size());
    const int pages = dish::PageCount(dishList.size());
    const std::size_t first = static_cast<std::size_t>(currentPage) * dish::kPageSize;
    const std::size_t end = std::min(first + dish::kPageSize, dishList.size());
    const float width = content->GetComponent<engine::RectTransform>()->sizeDelta.x;
    for (std::size_t i = first; i < end; ++i) {
        engine::GameObject* row = itemPrefab(content);
        // The row keeps a pointer into dishList, so the vector must not grow or be replaced while
        // its rows are in use.
        row->GetComponent<DishItemUI>()->Init(&dishList[i], [this] { OnItemChanged(); });
        // Dividers go between rows only; the last row of the page gets none.
        if (i + 1 < end)
            UILineTool::CreateHorizontalLine(content, width, kDividerHeight, kDividerColour, 1.0f);
    }
    pageText->text = fmt::format("{}/{}", currentPage + 1, pages);
    ShowWhyEmpty(emptyText, dishList.empty());
    prevButton->interactable = currentPage > 0;
    nextButton->interactable = currentPage < pages - 1;
}

void DishPanelUI::OnClickPrevPage() {
    Feedback::Sound("click_success");
    --currentPage;
    RefreshPage();
}

void DishPanelUI::OnClickNextPage() {
    Feedback::Sound("click_success");
    ++currentPage;
    RefreshPage();
}

void DishPanelUI::OnClickSave() {
    if (dishList.empty()) {
        Feedback::Sound("reject_click");
        return;
    }
    TaskManager* tasks = RequireService<TaskManager>();
    // Without the task manager the save stops here, before anything is logged or stored, and the
    // list stays as it was.
    if (!tasks) return;
    tasks->AddOperationLog(OperationType::HandleGoodToFood);
    Feedback::Sound("click_success");
    dish::SaveDishList(dishList);
    Feedback::Toast("配菜完成");
    // Emptying the list makes a second press of save end in the reject sound instead of storing
    // the same dishes twice.
    dishList.clear();
    RefreshPage();
}

// When hideOnClose is set, that object is hidden in place of the panel's own.
void DishPanelUI::OnClickClose() {
    Feedback::Sound("click_success");
    (hideOnClose ? hideOnClose : gameObject())->SetActive(false);
}

}  // namespace game
