#include "game/BBQ/SeasonActionArea.h"

#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Season/SeasonActionService.h"

namespace game {

void SeasonActionArea::Awake() {
    if (SeasonActionService* shakes = SeasonActionService::Instance) {
        shakes->actionRoot = gameObject();
        shakes->seasonActionPrefab = shakeAnimation;
    }
    if (GrillManager* grill = GrillManager::Instance) {
        grill->seasonActionRoot = gameObject();
        grill->flipOverAni = flipAnimation;
    }
}

void SeasonActionArea::OnDestroy() {
    if (SeasonActionService* shakes = SeasonActionService::Instance;
        shakes && shakes->actionRoot == gameObject()) {
        shakes->actionRoot = nullptr;
        shakes->seasonActionPrefab = nullptr;
    }
    if (GrillManager* grill = GrillManager::Instance;
        grill && grill->seasonActionRoot == gameObject()) {
        grill->seasonActionRoot = nullptr;
        grill->flipOverAni = nullptr;
    }
}

}  // namespace game
