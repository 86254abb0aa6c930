/*
 * Wires the home's buttons to the scenes and panels they open, and plays the end of the day.
 * Departures ask home_day first and change scene only when it agrees. A confirmed rest runs from
 * OnClickConfirm through the fade coroutine to ExeAddDay, which advances the day behind a black
 * mask, and ends with the new day's card. fading_ and maxPowerRise_ carry the state of that rest
 * across its frames.
 */
#include "game/Home/HomeBGPanel.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/PlayerTopUI.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Common/ViewHelpers.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/NewDayCard.h"
#include "game/Home/Phone/PhoneUI.h"
#include "game/Home/Settlement/SettlementPanel2.h"
#include "game/Home/Task/TaskManager.h"

namespace game {

void HomeBGPanel::Awake() {
    settlementPanel->gameObject()->SetActive(false);
}

void HomeBGPanel::Start() {
    _phoneUI->gameObject()->SetActive(false);
    _playerTopUI = playerTopUIPrefab(gameObject())->GetComponent<PlayerTopUI>();
    _playerTopUI->Refresh();
    Bind(gotoMarketButton, [this] { OpenMarket(); });
    Bind(gotoWorkingButton, [this] { OpenWorking(); });
    Bind(restButton, [this] { ToggleSettlement(); });
    Bind(phone, [this] { TogglePhoneUI(); });
    Bind(settingButton, [this] { ToggleSetting(); });
    Bind(accompanimentButton, [this] { ToggleAccompaniment(); });
    Bind(taskButton, [this] { ToggleTaskPanel(); });
    Bind(settlementPanel->endToday, [this] { OnClickConfirm(); });
    // Stopping the clock also holds the hour that the day advance later reads to tell a night past
    // midnight from the same date.
    if (GameTimeManager* clock = RequireService<GameTimeManager>()) clock->StopTime();
}

void HomeBGPanel::OpenMarket() {
    // On true the stamina is already paid and the guide step marked, so the scene change has to
    // follow.
    if (!home_day::TryLeaveForMarket()) return;
    TravelThroughPassage("Home", "Market");
    Feedback::Sound("click_success");
}

void HomeBGPanel::OpenWorking() {
    if (!home_day::TryLeaveForStall()) return;
    // The first evening begins with the neighbour's introduction, which leads on to the stall.
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    // businessDay stays 0 until the first day advance, so this branch is taken on the first day
    // only.
    if (store->GetUserData().businessDay == 0)
        engine::SceneManager::LoadScene("GameIntroduction");
    else
        TravelThroughPassage("Home", "WorkPlace");
}

void HomeBGPanel::ToggleSettlement() {
    Feedback::Sound("click_success");
    isSettlementOpen = !isSettlementOpen;
    if (isSettlementOpen)
        OpenSettlePanel();
    else
        ColseSettlePanel();
}

void HomeBGPanel::OpenSettlePanel() {
    settlementPanel->gameObject()->SetActive(true);
}

void HomeBGPanel::ColseSettlePanel() {
    settlementPanel->gameObject()->SetActive(false);
}

void HomeBGPanel::TogglePhoneUI() {
    Feedback::Sound("click_success");
    isPhoneOpen = !isPhoneOpen;
    if (isPhoneOpen)
        OpenPhonePanel();
    else
        ClosePhonePanel();
}

void HomeBGPanel::OpenPhonePanel() {
    _phoneUI->gameObject()->SetActive(true);
    _phoneUI->ShowClosed();
}

void HomeBGPanel::ClosePhonePanel() {
    _phoneUI->gameObject()->SetActive(false);
}

void HomeBGPanel::ToggleSetting() {
    isSettingOpen = !isSettingOpen;
    Feedback::Sound("click_success");
    TaskManager* tasks = RequireService<TaskManager>();
    if (!tasks) return;
    tasks->AddOperationLog(OperationType::OpenSetting);
    OpenSettingPanel();
}

void HomeBGPanel::OpenSettingPanel() {
    // Made on the first opening and kept, so later openings only show the same instance again.
    if (!settingInstance) settingInstance = settingPanelPrefab(panelLayer);
    settingInstance->SetActive(true);
}

void HomeBGPanel::ToggleAccompaniment() {
    Feedback::Sound("click_success");
    OpenAccompanimentPanel();
}

void HomeBGPanel::OpenAccompanimentPanel() {
    if (!accompanimentInstance) accompanimentInstance = accompanimentPrefab(panelLayer);
    accompanimentInstance->SetActive(true);
    isAccompanimentOpen = true;
}

void HomeBGPanel::ToggleTaskPanel() {
    Feedback::Sound("click_success");
    // Reads the panel's own state instead of a flag, so the toggle stays right even if something
    // else has hidden the panel.
    taskPanel->SetActive(!taskPanel->activeSelf());
}

void HomeBGPanel::OnClickConfirm() {
    // The mask takes the pointer while it fades, so only a press in the same frame can get here.
    if (fading_) return;
    fading_ = true;
    // The rise is drawn now but only held here; ExeAddDay hands it to the record once the screen
    // is black.
    maxPowerRise_ = home_day::ConfirmEndOfDay();
    // The flag must fall together with the panel: left true, the next press of the rest button
    // would hide a hidden panel instead of opening it.
    isSettlementOpen = false;
    ColseSettlePanel();
    StartCoroutine(FadeWithDynamicMask());
}

engine::Routine HomeBGPanel::FadeWithDynamicMask() {
    engine::GameObject* mask = engine::CreateUIObject("DynamicMask", maskLayer);
    // The last sibling is drawn over the others in its layer and is first to take the pointer.
    mask->SetAsLastSibling();
    mask->GetComponent<engine::RectTransform>()->StretchToParent();
    auto* image = mask->AddComponent<engine::Image>();
    image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    // The day advance must not be doubled or cut short by a scene load: nothing below the mask
    // can be pressed while it lasts.
    image->raycastTarget = true;
    // Time is added before the alpha is set, so the last pass reaches full black. With frames of
    // 0.5 s the alpha goes 0.33, 0.67, 1; the clamp holds it at 1 when a long frame overshoots.
    for (float elapsed = 0.0f; elapsed < kFadeOut;) {
        elapsed += engine::Time::deltaTime();
        image->color.a = std::clamp(elapsed / kFadeOut, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    image->color.a = 1.0f;
    co_await engine::WaitForSeconds{kBlack};
    // Runs while the mask is opaque, so the player doesn't see the stamina and the date jump.
    ExeAddDay();
    for (float elapsed = 0.0f; elapsed < kFadeIn;) {
        elapsed += engine::Time::deltaTime();
        image->color.a = 1.0f - std::clamp(elapsed / kFadeIn, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    image->color.a = 0.0f;
    engine::GameObject::Destroy(mask);
    fading_ = false;
    // The card starts its countdown in Show, so shown any earlier it would run out under the fade,
    // which lasts longer than the card does.
    newDayCard->Show();
}

void HomeBGPanel::ExeAddDay() {
    // The exchange empties the held rise as it passes it on, so one evening's rise can't be
    // applied twice.
    home_day::RestUntilMorning(std::exchange(maxPowerRise_, 0));
    _playerTopUI->Refresh();
}

}  // namespace game
