/*
 * Looks up the object's RectTransform as it awakes and stretches it to the parent. An image on the
 * same object gives up its aspect ratio, and an object without one is still stretched.
 */
#include "game/Common/AndriotFit/FullScreenBackground.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FullScreenBackground::Awake() {
    rect = gameObject()->GetComponent<engine::RectTransform>();
    Fit();
}

void FullScreenBackground::Fit() {
    // Also holds when Fit is called before Awake has looked the transform up.
    if (!rect) {
        engine::Debug::LogWarning("FullScreenBackground on {}: no RectTransform",
                                  gameObject()->name());
        return;
    }
    rect->StretchToParent();
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->preserveAspect = false;
}

}  // namespace game
