/*
 * Fills two columns with achievement entries and shows how many are reached out of the total. Each
 * showing runs Refresh, which rebuilds both columns from the manager, while Close merely
 * deactivates the object, so the next showing builds them afresh.
 */
#include "game/StartGame/Achievement/AchievementPanel.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/Feedback.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"
#include "game/StartGame/Achievement/AchievementItemUI.h"

namespace game {

void AchievementPanel::Awake() {
    returnBtn->onClick.AddListener([this] {
        Feedback::Sound("click_success");
        Close();
    });
}

void AchievementPanel::Refresh() {
    const AchievementManager* found = RequireService<AchievementManager>();
    if (!found) return;
    // Both columns are emptied before refilling, or each reopening would add the same entries
    // again. This comes after the manager check, so without a manager the old entries stay.
    DestroyChildren(leftRoot);
    DestroyChildren(rightRoot);
    const AchievementManager& achievements = *found;
    for (const AchievementData& entry : achievements.isEnded())
        itemPrefab(leftRoot)->GetComponent<AchievementItemUI>()->Init(entry);
    for (const AchievementData& entry : achievements.isNotEnd())
        itemPrefab(rightRoot)->GetComponent<AchievementItemUI>()->Init(entry);
    leftEmptyText->SetActive(achievements.GetFinishCount() == 0);
    countText->text =
        fmt::format(" {} / {}", achievements.GetFinishCount(), achievements.GetTotalCount());
}

void AchievementPanel::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game
