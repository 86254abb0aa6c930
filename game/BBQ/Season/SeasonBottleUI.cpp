/*
 * Carries a click on a bottle through to a shake. The click is refused when the seasoning or its
 * manager is missing or the stock is used up; otherwise SeasonManager spends the portion, the use
 * is logged, the top bar refreshes and the shake is finished.
 */
#include "game/BBQ/Season/SeasonBottleUI.h"

#include "engine/ui/Button.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

void SeasonBottleUI::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

// Replaces the item given by SetData with the manager's entry for the same type. If the lookup
// finds none, seasonItem becomes null and clicks are refused.
void SeasonBottleUI::Start() {
    if (const SeasonManager* seasons = RequireService<SeasonManager>())
        seasonItem = seasons->GetSeasonItem(seasonType);
    RefreshUI();
}

void SeasonBottleUI::SetData(const SeasonItemPtr& item, std::function<void()> playerTopUI) {
    if (!item) return;
    _playerTopUI = std::move(playerTopUI);
    seasonItem = item;
    seasonType = item->seasonType;
    RefreshUI();
}

void SeasonBottleUI::RefreshUI() {
    if (bottleImage && seasonItem) bottleImage->sprite = seasonItem->bottleSprite;
}

void SeasonBottleUI::OnClick() {
    SeasonManager* seasons = RequireService<SeasonManager>();
    if (!seasonItem || !seasons) {
        Feedback::Sound("reject_click");
        return;
    }
    UserDataManager* store = RequireService<UserDataManager>();
    // An empty jar shakes nothing: it refuses and says why, and no arm swings.
    const SeasonTimeData* stock =
        store ? store->getSeasonTimeDataBySeasonType(seasonItem->seasonType) : nullptr;
    if (stock && stock->remainTime <= 0) {
        Feedback::Sound("reject_click");
        Feedback::Toast(seasonItem->seasonName + "用完了", 0);
        return;
    }
    Feedback::Sound("click_success");
    // The answer is taken before the portion is spent: with 1 left it is true and the stock drops
    // to 0. FinishShake needs it because the stock alone no longer tells.
    const bool hadPortion = seasons->BeginShake(seasonItem);
    if (store) store->AddOperationLog(OperationType::UseSeason);
    // Runs after the portion is spent and logged, so the refresh sees both.
    if (_playerTopUI) _playerTopUI();
    seasons->FinishShake(seasonItem, hadPortion);
}

}  // namespace game
