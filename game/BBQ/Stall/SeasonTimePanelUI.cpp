/*
 * Rebuilds the seasoning list from the saved game: the old rows go first, then each record gets a
 * row that is remembered for the next rebuild.
 */
#include "game/BBQ/Stall/SeasonTimePanelUI.h"

#include "game/BBQ/Stall/SeasonTimeItemUI.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void SeasonTimePanelUI::Refresh() {
    // Done before the store is looked up, so a missing store leaves an empty panel, not stale
    // rows.
    DestroyAll(itemList);
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    for (const SeasonTimeData& data : store->GetUserData().seasonTimeDatas)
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
