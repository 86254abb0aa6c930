/*
 * Shows the coal service's piece count as lumps and its fire level as a glow, redrawn on each
 * change of the coal.
 */
#include "game/BBQ/Grill/GrillFireView.h"

#include "engine/ui/Image.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/Common/RequireService.h"

namespace game {

float GrillFireView::GlowAlpha(FireLevel level) {
    switch (level) {
        case FireLevel::Low:
            return 0.35f;
        case FireLevel::Medium:
            return 0.65f;
        case FireLevel::High:
            return 1.0f;
        case FireLevel::None:
            break;
    }
    return 0.0f;
}

void GrillFireView::OnEnable() {
    if (CoalManager* coal = RequireService<CoalManager>())
        coal->OnCoalChanged.Subscribe(this, [this] { RefreshUI(); });
    // Catches up with pieces added or burned while the view was hidden and unsubscribed.
    RefreshUI();
}

void GrillFireView::OnDisable() {
    if (CoalManager* coal = FindService<CoalManager>()) coal->OnCoalChanged.Unsubscribe(this);
}

void GrillFireView::RefreshUI() {
    const CoalManager* coal = FindService<CoalManager>();
    const int pieces = coal ? coal->coalData.currentCoalCount : 0;
    // With five lumps and three pieces, lumps 0 to 2 show and 3 and 4 are hidden. Pieces beyond
    // the number of lumps have no lump to show.
    for (std::size_t i = 0; i < coalPieces.size(); ++i)
        coalPieces[i]->SetActive(static_cast<int>(i) < pieces);
    if (!glow) return;
    const float alpha = GlowAlpha(coal ? coal->GetFireLevel() : FireLevel::None);
    glow->color.a = alpha;
    // Without fire the image is switched off rather than drawn fully transparent.
    glow->SetEnabled(alpha > 0.0f);
}

}  // namespace game
