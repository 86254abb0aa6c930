#include "game/BBQ/Stall/SeasonTimePanelUI.h"

#include "game/BBQ/Stall/SeasonTimeItemUI.h"
#include "game/BBQ/Stall/ViewHelpers.h"
#include "game/Common/Player/UserDataManager.h"

namespace game {

void SeasonTimePanelUI::Refresh() {
    DestroyAll(itemList);
    if (!UserDataManager::Instance) return;
    for (const SeasonTimeData& data : UserDataManager::Instance->GetUserData().seasonTimeDatas)
        CreateItem(data);
}

void SeasonTimePanelUI::CreateItem(const SeasonTimeData& data) {
    if (!seasonItemPrefab || !contentRoot) return;
    engine::GameObject* row = seasonItemPrefab(contentRoot);
    if (!row) return;
    if (auto* item = row->GetComponent<SeasonTimeItemUI>()) item->Refresh(&data);
    itemList.push_back(row);
}

}  // namespace game
