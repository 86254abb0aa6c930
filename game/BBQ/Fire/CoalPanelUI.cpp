/*
 * Draws the coal service's state and turns a click on the button into one AddCoal call. The panel
 * keeps no copy of the count: RefreshUI reads it again on waking, on being shown and on each
 * OnCoalChanged, which is also how an added piece gets onto the screen. Subscriptions are keyed by
 * this object, while the click listener is released by the id stored in clickListener_.
 */
#include "game/BBQ/Fire/CoalPanelUI.h"

#include <algorithm>

#include "game/BBQ/Fire/CoalManager.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/StaminaWarning.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

void PlayLoop(engine::AudioSource* source) {
    if (source) source->Play();  // a loop already playing goes on undisturbed
}

void Pause(engine::AudioSource* source) {
    if (source) source->Pause();
}

}  // namespace

void CoalPanelUI::Awake() {
    RegisterEvent();
    RefreshUI();
}

// Subscribing again whenever the panel is shown keeps it following the coal after it was
// hidden and shown again.
void CoalPanelUI::OnEnable() {
    RegisterEvent();
    if (addCoalButton)
        clickListener_ = addCoalButton->onClick.AddListener([this] { OnClickAddCoal(); });
    RefreshUI();
}

void CoalPanelUI::OnDisable() {
    Unsubscribe();
    if (addCoalButton && clickListener_) addCoalButton->onClick.RemoveListener(clickListener_);
    // 0 stands for no listener, so a second disable removes nothing.
    clickListener_ = 0;
}

void CoalPanelUI::OnDestroy() {
    // Awake subscribes too, so a panel could be destroyed without having been disabled; its
    // callback would then point to a dead object.
    Unsubscribe();
}

void CoalPanelUI::RegisterEvent() {
    CoalManager* coal = FindService<CoalManager>();
    if (!coal) return;
    // Awake and OnEnable both come through here. Dropping the earlier subscription first keeps one
    // coal change from refreshing the panel twice.
    Unsubscribe();
    coal->OnCoalChanged.Subscribe(this, [this] { RefreshUI(); });
}

void CoalPanelUI::Unsubscribe() {
    if (CoalManager* coal = FindService<CoalManager>()) coal->OnCoalChanged.Unsubscribe(this);
}

void CoalPanelUI::RefreshUI() {
    const CoalManager* coal = FindService<CoalManager>();
    if (!coal) return;
    const char* label = "无火";
    // Each case pauses the loops of the neighbouring levels, not of all others. This relies on the
    // level moving one step between refreshes; a new level needs its neighbours' cases extended.
    switch (coal->GetFireLevel()) {
        case FireLevel::None:
            Pause(coal_1);
            break;
        case FireLevel::Low:
            Pause(coal_2);
            PlayLoop(coal_1);
            label = "小火";
            break;
        case FireLevel::Medium:
            Pause(coal_1);
            Pause(coal_3);
            PlayLoop(coal_2);
            label = "中火";
            break;
        case FireLevel::High:
            Pause(coal_2);
            PlayLoop(coal_3);
            label = "大火";
            break;
    }
    if (fireText) fireText->text = label;
    if (coalText)
        coalText->text = std::to_string(coal->coalData.currentCoalCount) + "/" +
                         std::to_string(coal->coalData.maxCoalCount);
    const float percent = coal->GetFirePercent();
    RefreshFireIcon(percent);
    RefreshCoalBar(percent);
}

void CoalPanelUI::RefreshFireIcon(float percent) {
    if (!fireIcon || !fireBar) return;
    const float width = fireBar->rect().width;
    // Maps the share onto a range centred on 0: on a bar 200 wide, 0.25 gives -100 + 50 = -50, and
    // a full grill gives 100. The clamp keeps the icon on the bar.
    fireIcon->anchoredPosition.x = -width / 2.0f + std::clamp(percent, 0.0f, 1.0f) * width;
}

void CoalPanelUI::RefreshCoalBar(float percent) {
    if (coalFillImage) coalFillImage->fillAmount = percent;
}

void CoalPanelUI::OnClickAddCoal() {
    // A true result means there is stamina to go on.
    if (!WarnAboutStamina()) {
        Feedback::Sound("reject_click");
        return;
    }
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    // Logged before AddCoal decides, so a click on a full grill or with no coal in stock is logged
    // as well.
    store->AddOperationLog(OperationType::AddCoal);
    if (playerTopUI) playerTopUI();
    if (CoalManager* coal = RequireService<CoalManager>()) coal->AddCoal();
}

}  // namespace game
