/*
 * Runs one evening at the stall from opening to the walk home. Start wires the buttons, picks the
 * music, opens the evening and lets the clock run; Update then watches the hour. Closing goes
 * through ShowNightSummary, reached from the clock, the go-home button or its confirmation, and
 * the summary's button leads to GoHome. PauseEvening and ResumeEvening share paused_ so that
 * nested pauses act once, while summaryShown_ and leaving_ keep the closing steps from running
 * twice. Null panels and managers are checked for, and the flow then skips or shortens that part.
 */
#include "game/BBQ/BBQGameUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/BBQ/CloseStallConfirmPanel.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/NightSummaryPanel.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/BBQ/Stall/NightSummary.h"
#include "game/BBQ/Stall/StallEvening.h"
#include "game/BBQ/Stall/StallSpeed.h"
#include "game/BBQ/Strategy/TutorialPager.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/PlayerTopUI.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RedeemCode/RedeemCodeData.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Common/ViewHelpers.h"

namespace game {

namespace {

constexpr float kAutoSeasonPause = 0.8f;

void SetLoop(engine::AudioSource* source) {
    if (source) source->SetLoop(true);
}

}  // namespace

// Takes the first code in table order whose reward is MaxEnergy. An empty result means the table
// has none, and WireAutoSeasonButton then keeps the button hidden.
std::string BBQGameUI::ReviewGiftCode() {
    for (const RedeemCodeData& code : LoadedCatalogue<std::vector<RedeemCodeData>>::Get())
        if (code.rewardType == RewardType::MaxEnergy)
            return RedeemCodeManager::Normalize(code.code);
    return {};
}

void BBQGameUI::Start() {
    SetLoop(BGM);
    SetLoop(SpicalBGM);

    const UserDataManager* store = RequireService<UserDataManager>();
    if (tutorialPagerGameO) {
        // Shown by itself only while businessDay is 0; on later days, or without a store, it
        // starts hidden and the rules button opens it.
        tutorialPagerGameO->SetActive(store && store->GetUserData().businessDay == 0);
        tutorialPager = tutorialPagerGameO->GetComponent<TutorialPager>();
    }

    if (playerTopUIPrefab) {
        engine::GameObject* bar = playerTopUIPrefab(gameObject());
        _playerTopUI = bar ? bar->GetComponent<PlayerTopUI>() : nullptr;
        if (_playerTopUI) {
            _playerTopUI->setData(false);
            _playerTopUI->Refresh();
        }
    }

    Bind(settingButton, [this] { ToggleSetting(); });
    Bind(cookButton, [this] { OpenCookBookPanel(); });
    Bind(goHomeButton, [this] { AskGoHome(); });
    Bind(baseRule, [this] { ToggleBaseRule(); });
    Bind(speedButton, [this] { ToggleSpeed(); });
    if (closeStallConfirmPanel) {
        Bind(closeStallConfirmPanel->confirmButton, [this] { ShowNightSummary(); });
        Bind(closeStallConfirmPanel->cancelButton, [this] { CancelGoHome(); });
    }
    if (nightSummaryPanel) Bind(nightSummaryPanel->continueButton, [this] { GoHome(); });
    // The stored speed has to be applied on each opening, because OnDestroy puts the engine back
    // to one step per frame.
    speed_ = stall_speed::Stored();
    ApplySpeed();

    GameTimeManager* clock = RequireService<GameTimeManager>();
    const bool holiday = clock && clock->isHoliday();
    engine::AudioSource* playing = holiday ? SpicalBGM : BGM;
    engine::AudioSource* paused = holiday ? BGM : SpicalBGM;
    if (paused) paused->Pause();
    if (playing) playing->Play();

    if (store) {
        // The review counts in the record are the baseline handed to SummariseNight when the
        // evening closes. Without a store eveningOpen_ stays false, so neither Suspend in
        // OnDestroy nor Close in GoHome is called.
        const EveningRecord evening = stall_evening::Open();
        eveningOpen_ = true;
        goodReviewsAtOpening_ = evening.goodReviewsAtOpening;
        badReviewsAtOpening_ = evening.badReviewsAtOpening;
    }
    if (clock) clock->ResumeTime();
    if (cookGamePanel) cookGamePanel->SetActive(false);
    WireAutoSeasonButton();
}

// Owners of the automatic seasoner season on the plate; the button is for reviewers.
void BBQGameUI::WireAutoSeasonButton() {
    if (!autoSeason) return;
    engine::GameObject* button = autoSeason->gameObject();
    // Owners get no button at all; other players see it only once their data records the gift code
    // as used.
    if (HasPhoneProduct(PhoneProductId::AutoAddSeason)) {
        button->SetActive(false);
        return;
    }
    const UserDataManager* store = FindService<UserDataManager>();
    const std::string code = ReviewGiftCode();
    button->SetActive(store && !code.empty() && store->HasUsedCode(code));
    Bind(autoSeason, [this] { AutoSeason(); });
}

void BBQGameUI::Update() {
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!RequireService<UserDataManager>() || !clock) return;
    const int hour = clock->GetHour();
    // Hours 2 to 6 inclusive end the evening: 1 keeps it open, 2 closes it, and 18 to 23 lie
    // outside the range. The condition can hold on many updates in a row, so ShowNightSummary has
    // to bear repeated calls.
    if (hour >= kClosingHour && hour <= kLastClosedHour) ShowNightSummary();
}

void BBQGameUI::OnDestroy() {
    engine::Time::SetStepsPerFrame(1);
    // GoHome sets leaving_ and closes the evening itself, so only an evening cut short is
    // suspended here.
    if (eveningOpen_ && !leaving_) stall_evening::Suspend();
}

void BBQGameUI::ToggleSpeed() {
    Feedback::Sound("click_success");
    speed_ = stall_speed::Next(speed_);
    stall_speed::Store(speed_);
    ApplySpeed();
}

void BBQGameUI::ApplySpeed() {
    engine::Time::SetStepsPerFrame(speed_);
    if (speedText) speedText->text = stall_speed::Label(speed_);
}

void BBQGameUI::PauseEvening() {
    // A second pause must not save the customers' state again, since the first has already set
    // isPause to true. If customers were running (false) when the question opened, the summary's
    // pause returns here and the saved false survives until ResumeEvening.
    if (paused_) return;
    paused_ = true;
    if (ConsumerManager* flow = RequireService<ConsumerManager>()) {
        customersWerePaused_ = flow->isPause;
        flow->isPause = true;
    }
    engine::Time::SetTimeScale(0.0f);
    if (GameTimeManager* clock = RequireService<GameTimeManager>()) clock->StopTime();
}

// Does nothing unless PauseEvening ran first, so GoHome can call it without asking whether the
// evening was paused.
void BBQGameUI::ResumeEvening() {
    if (!paused_) return;
    paused_ = false;
    if (ConsumerManager* flow = RequireService<ConsumerManager>())
        flow->isPause = customersWerePaused_;
    engine::Time::SetTimeScale(1.0f);
    if (GameTimeManager* clock = RequireService<GameTimeManager>()) clock->ResumeTime();
}

void BBQGameUI::AskGoHome() {
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    // Having no clock is taken as closing time, which leads straight to the summary without a
    // question.
    const int hour = clock ? clock->GetHour() : kClosingHour;
    if (!closeStallConfirmPanel || (hour >= kClosingHour && hour <= kLastClosedHour)) {
        ShowNightSummary();
        return;
    }
    Feedback::Sound("click_success");
    PauseEvening();
    closeStallConfirmPanel->Show();
}

void BBQGameUI::CancelGoHome() {
    if (closeStallConfirmPanel) closeStallConfirmPanel->Hide();
    ResumeEvening();
}

// Hides the question first, since the confirm button leads here while it is still open. Without a
// summary panel the player goes home at once, and leaving_ in GoHome then absorbs the repeated
// calls from Update; with one, summaryShown_ does.
void BBQGameUI::ShowNightSummary() {
    if (closeStallConfirmPanel) closeStallConfirmPanel->Hide();
    if (!nightSummaryPanel) {
        GoHome();
        return;
    }
    if (summaryShown_) return;
    summaryShown_ = true;
    PauseEvening();
    // The orders must be read here, before GoHome clears them.
    const OrderManager* orders = RequireService<OrderManager>();
    SettlementManager* accounts = RequireService<SettlementManager>();
    nightSummaryPanel->Show(
        SummariseNight(orders ? orders->orderDataList : std::vector<OrderDataPtr>{},
                       accounts ? accounts->GetSettlement() : SettlementData{},
                       {.good = goodReviewsAtOpening_, .bad = badReviewsAtOpening_}));
}

void BBQGameUI::RefreshTopBar() {
    if (_playerTopUI) _playerTopUI->Refresh();
}

void BBQGameUI::AutoSeason() {
    // Pressing the button again replaces a running pass instead of starting a second one beside
    // it.
    if (IsRunning(autoSeason_)) StopCoroutine(autoSeason_);
    if (SeasonManager* seasons = RequireService<SeasonManager>())
        autoSeason_ = StartCoroutine(seasons->AutoSeasonCoroutine(kAutoSeasonPause));
}

void BBQGameUI::ToggleBaseRule() {
    Feedback::Sound("click_success");
    if (UserDataManager* store = RequireService<UserDataManager>())
        store->AddOperationLog(OperationType::OpenGameDesc);
    if (tutorialPagerGameO && tutorialPagerGameO->activeSelf())
        CloseBaseRule();
    else
        OpenBaseRule();
}

void BBQGameUI::OpenBaseRule() {
    if (tutorialPager)
        tutorialPager->Open();
    else if (tutorialPagerGameO)
        tutorialPagerGameO->SetActive(true);
}

void BBQGameUI::CloseBaseRule() {
    if (tutorialPager)
        tutorialPager->Close();
    else if (tutorialPagerGameO)
        tutorialPagerGameO->SetActive(false);
}

void BBQGameUI::OpenCookBookPanel() {
    if (cookGamePanel) cookGamePanel->SetActive(true);
}

void BBQGameUI::ToggleSetting() {
    Feedback::Sound("click_success");
    OpenSettingPanel();
}

// Holds the same three things as PauseEvening but leaves paused_ and customersWerePaused_ alone,
// so ResumeEvening does not count this pause.
void BBQGameUI::OpenSettingPanel() {
    if (ConsumerManager* flow = RequireService<ConsumerManager>()) flow->isPause = true;
    engine::Time::SetTimeScale(0.0f);
    if (GameTimeManager* clock = RequireService<GameTimeManager>()) clock->StopTime();
    if (!settingInstance && settingPanelPrefab) settingInstance = settingPanelPrefab(gameObject());
    if (settingInstance) settingInstance->SetActive(true);
}

void BBQGameUI::CloseSettingPanel() {
    if (settingInstance) settingInstance->SetActive(false);
}

void BBQGameUI::GoHome() {
    // The clock stays past 02:00 until the scene changes at the end of the frame.
    if (leaving_) return;
    leaving_ = true;
    Feedback::Sound("click_success");
    // The passage home walks in the world's time.
    ResumeEvening();
    if (OrderManager* orders = RequireService<OrderManager>()) orders->Clear();
    // Skewers left on the grill belong to customers who are gone: kept, they would be served
    // and paid for next evening and block the plate until then.
    if (GrillManager* grill = RequireService<GrillManager>()) grill->Clear();
    if (eveningOpen_) stall_evening::Close();
    TravelThroughPassage("WorkPlace", "Home");
}

}  // namespace game
