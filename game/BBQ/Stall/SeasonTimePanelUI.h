#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Common/Player/Records.h"
#include "game/Common/ScreenTemplate.h"

namespace game {

// The portions left of every seasoning, in the order of the saved game's list. Read-only;
// rebuilt each time the panel is shown.
class SeasonTimePanelUI : public engine::Behaviour {
  public:
    engine::GameObject* contentRoot = nullptr;
    // One row, carrying a SeasonTimeItemUI.
    ScreenTemplate seasonItemPrefab;
    std::vector<engine::GameObject*> itemList;

    void Refresh();
    void CreateItem(const SeasonTimeData& data);

  protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace game
