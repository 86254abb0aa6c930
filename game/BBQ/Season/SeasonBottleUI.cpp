#include "game/BBQ/Season/SeasonBottleUI.h"

#include "engine/ui/Button.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"

namespace game {

void SeasonBottleUI::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

void SeasonBottleUI::Start() {
    if (SeasonManager::Instance) seasonItem = SeasonManager::Instance->GetSeasonItem(seasonType);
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
    if (!seasonItem || !SeasonManager::Instance) {
        Feedback::Sound("reject_click");
        return;
    }
    Feedback::Sound("click_success");
    const bool hadPortion = SeasonManager::Instance->BeginShake(seasonItem);
    if (UserDataManager::Instance)
        UserDataManager::Instance->AddOperationLog(OperationType::UseSeason);
    if (_playerTopUI) _playerTopUI();
    SeasonManager::Instance->FinishShake(seasonItem, hadPortion);
}

}  // namespace game
