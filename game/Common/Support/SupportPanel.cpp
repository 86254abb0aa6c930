/*
 * Shows the support contacts as pages of rows. Both the pager buttons and being enabled go through
 * ShowPage, which limits the page number and calls Refresh; Refresh clears the old rows, asks the
 * SupportManager for its contacts again, builds the current slice and updates the pager. Nothing
 * is cached between refreshes except the page number.
 */
#include "game/Common/Support/SupportPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/RequireService.h"
#include "game/Common/Support/ContactItemUI.h"
#include "game/Common/Support/SupportManager.h"
#include "game/Common/UILineTool.h"

namespace game {

namespace {
constexpr engine::Color kSeparatorColor{0.4f, 0.3f, 0.2f};
constexpr float kSeparatorAlpha = 0.4f;
}  // namespace

void SupportPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { OnClickClose(); });
    const auto turn = [this](int step) {
        Feedback::Sound("click_success");
        ShowPage(page_ + step);
    };
    // The listeners copy the lambda, because the local one is gone when Awake returns.
    if (previousPageButton) previousPageButton->onClick.AddListener([turn] { turn(-1); });
    if (nextPageButton) nextPageButton->onClick.AddListener([turn] { turn(1); });
}

int SupportPanel::PageCount() const {
    const SupportManager* support = RequireService<SupportManager>();
    if (!support || rowsPerPage < 1) return 1;
    const int contacts = static_cast<int>(support->GetContacts().size());
    // Rounds up, so a partly filled page counts: 9 contacts at 4 rows give (9 + 3) / 4 = 3 pages.
    // An empty list still has one page, which keeps the upper bound in ShowPage from falling below
    // 0.
    return std::max(1, (contacts + rowsPerPage - 1) / rowsPerPage);
}

void SupportPanel::ShowPage(int page) {
    page_ = std::clamp(page, 0, PageCount() - 1);
    Refresh();
}

void SupportPanel::Refresh() {
    ClearItems();
    if (!contentRoot) return;
    const SupportManager* support = RequireService<SupportManager>();
    if (!support) return;
    // GetContacts returns by value; binding the result to a const reference keeps that copy alive
    // until the function ends.
    const std::vector<ContactData>& contacts = support->GetContacts();
    const int pages = PageCount();
    // Refresh can be called without ShowPage, and the list may have become shorter since the page
    // was chosen, so the upper limit is applied again here.
    page_ = std::min(page_, pages - 1);
    const std::size_t first = static_cast<std::size_t>(page_) * std::max(rowsPerPage, 1);
    // The last page may be short: with 9 contacts and 4 rows, page 2 starts at 8 and ends at
    // min(9, 12) = 9, a single row.
    const std::size_t end = std::min(contacts.size(), first + std::max(rowsPerPage, 1));
    const auto* rootRect = contentRoot->GetComponent<engine::RectTransform>();
    const float width = rootRect ? rootRect->rect().width : 0.0f;
    for (std::size_t i = first; i < end; ++i) {
        CreateItem(contacts[i]);
        UILineTool::CreateHorizontalLine(contentRoot, width, kSeparatorHeight, kSeparatorColor,
                                         kSeparatorAlpha);
    }
    RefreshPager(pages);
}

void SupportPanel::RefreshPager(int pages) {
    if (pager) pager->SetActive(pages > 1);
    if (pageText) pageText->text = fmt::format("{} / {}", page_ + 1, pages);
    if (previousPageButton) previousPageButton->interactable = page_ > 0;
    if (nextPageButton) nextPageButton->interactable = page_ < pages - 1;
}

void SupportPanel::CreateItem(const ContactData& data) {
    if (!itemPrefab) {
        engine::Debug::LogError("客服列表没有条目模板");
        return;
    }
    if (ContactItemUI* item = itemPrefab(contentRoot)) item->Init(data);
}

void SupportPanel::ClearItems() {
    if (!contentRoot) return;
    // Hidden at once so the old rows are not drawn beside the new ones before they go.
    for (std::size_t i = 0; i < contentRoot->childCount(); ++i) {
        engine::GameObject* child = contentRoot->child(i);
        child->SetActive(false);
        engine::GameObject::Destroy(child);
    }
}

void SupportPanel::OnClickClose() {
    Feedback::Sound("click_success");
    gameObject()->SetActive(false);
}

}  // namespace game
