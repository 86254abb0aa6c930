#include "game/BBQ/Season/SeasonActionService.h"

#include "engine/core/Debug.h"
#include "game/BBQ/Season/SeasonArmAnimation.h"

namespace game {

void SeasonActionService::Play(const SeasonItemPtr& seasonItem) {
    if (!seasonItem || !seasonActionPrefab) {
        engine::Debug::LogWarning("Play season action failed: missing data.");
        return;
    }
    engine::GameObject* animation = seasonActionPrefab(actionRoot);
    if (!animation) return;
    if (auto* arm = animation->GetComponent<SeasonArmAnimation>()) arm->Play(seasonItem);
}

}  // namespace game
