#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "game/Common/Support/ContactData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ContactItemUI;

// Makes one contact row under the parent and returns it.
using ContactItemTemplate = std::function<ContactItemUI*(engine::GameObject* parent)>;

// The support list: each time it is shown it rebuilds one row per contact of the
// SupportManager, each followed by a thin separator line. Only the rows that fit are made: a
// longer list is shown a page at a time, turned with the pager's buttons.
class SupportPanel : public engine::Behaviour {
  public:
    static constexpr float kSeparatorHeight = 2.0f;

    engine::GameObject* contentRoot = nullptr;
    ContactItemTemplate itemPrefab;
    engine::Button* closeButton = nullptr;
    int rowsPerPage = 4;
    // Shown only when the contacts take more than one page.
    engine::GameObject* pager = nullptr;
    engine::Button* previousPageButton = nullptr;
    engine::Button* nextPageButton = nullptr;
    engine::Text* pageText = nullptr;

    // Rebuilds the rows of the current page.
    void Refresh();
    void CreateItem(const ContactData& data);
    void ClearItems();
    void OnClickClose();
    // Turns to the page, kept within the list; counted from 0.
    void ShowPage(int page);
    int page() const { return page_; }
    int PageCount() const;

  protected:
    void Awake() override;
    void OnEnable() override { ShowPage(0); }

  private:
    void RefreshPager(int pages);

    int page_ = 0;
};

}  // namespace game
