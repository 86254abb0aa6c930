#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"
#include "game/Home/DisPanel/DishPricing.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Prices and prepares dishes at home, three rows a page: prepared lots first, then the raw
// food lots, which saving turns into dishes. Rebuilt each time it is shown.
class DishPanelUI : public engine::Behaviour {
  public:
    ScreenTemplate itemPrefab;  // one row, carrying a DishItemUI
    engine::GameObject* content = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Text* pageText = nullptr;
    engine::Text* coalText = nullptr;
    engine::Button* saveButton = nullptr;
    engine::Button* closeButton = nullptr;
    // Says why the list is empty (optional): nothing bought yet, or everything prepared.
    engine::Text* emptyText = nullptr;
    // What the close button hides: the panel that carries this one.
    engine::GameObject* hideOnClose = nullptr;
    int currentPage = 0;
    std::vector<DishViewData> dishList;

    void BuildDishList();
    void RefreshPage();
    void ClearContent();
    void OnItemChanged() {}
    void OnClickPrevPage();
    void OnClickNextPage();
    void OnClickSave();
    void OnClickClose();

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
