/*
 * Keeps the seasoning in shaking_ just while OnShake is raised, so a listener that needs it later
 * must copy the pointer during the call.
 */
#include "game/BBQ/Season/SeasonActionService.h"

#include "engine/core/Debug.h"

namespace game {

void SeasonActionService::Play(const SeasonItemPtr& seasonItem) {
    if (!seasonItem || !OnShake.HasSubscribers()) {
        engine::Debug::LogWarning("Play season action failed: missing data.");
        return;
    }
    shaking_ = seasonItem;
    OnShake.Raise();
    shaking_ = nullptr;
}

}  // namespace game
