/*
 * Connects the serve button to the judging and the views that answer it. Grill changes decide
 * whether the button shows, and a click runs the serve, then refreshes the order detail and plays
 * the answer from the stored report.
 */
#include "game/BBQ/Order/OrderReadyButton.h"

#include "engine/ui/Button.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderDetailPanel.h"
#include "game/BBQ/Order/ServeAnswerUI.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

void OrderReadyButton::Start() {
    if (button) button->onClick.AddListener([this] { OnClickServe(); });
    if (UserDataManager* store = FindService<UserDataManager>()) _userData = &store->GetUserData();
    serving.showReview = [this](const std::string& content, bool isGood) {
        // The view is looked up at the time of the call, so it may be set after Start.
        if (reviewBarrageUI) reviewBarrageUI->Play(content, isGood);
    };
    if (GrillManager* grill = RequireService<GrillManager>())
        grill->OnGrillChanged.Subscribe(this, [this] { UpdateButtonState(); });
    UpdateButtonState();
}

void OrderReadyButton::OnDestroy() {
    if (GrillManager* grill = FindService<GrillManager>()) grill->OnGrillChanged.Unsubscribe(this);
}

void OrderReadyButton::UpdateButtonState() {
    engine::GameObject* shown = button ? button->gameObject() : gameObject();
    const GrillManager* grill = FindService<GrillManager>();
    const bool loaded = grill && !grill->grillFoods.empty();
    // Touches the active flag only when it differs, as the grill may raise many changes without
    // its emptiness changing.
    if (shown->activeSelf() != loaded) shown->SetActive(loaded);
}

void OrderReadyButton::OnClickServe() {
    // Without an outcome lastServe may still describe an earlier serve, so nothing is played.
    if (!serving.OnClickServe()) return;
    if (orderDetailPanel) orderDetailPanel->Refresh();
    if (serveAnswer) serveAnswer->Play(serving.lastServe);
}

}  // namespace game
