#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace game {

class CloseStallConfirmPanel;
class NightSummaryPanel;
class PlayerTopUI;
class TutorialPager;

// The frame of the evening at the stall: it opens the evening (music, rules pager, top bar,
// buttons, the clock at 18:00 or where an evening cut short stood), closes it at 02:00 or when the
// player confirms an early close, sums the night up before the walk home, runs it at the chosen
// speed, and opens the settings panel. While a question, the summary or the settings are open the
// whole stall stands still.
class BBQGameUI : public engine::Behaviour {
  public:
    // Until 06:00 an evening that has passed 02:00 is over.
    static constexpr int kClosingHour = 2;
    static constexpr int kLastClosedHour = 6;

    engine::Button* settingButton = nullptr;
    engine::Button* goHomeButton = nullptr;
    engine::Button* cookButton = nullptr;
    engine::Button* baseRule = nullptr;
    engine::Button* autoSeason = nullptr;
    engine::GameObject* cookGamePanel = nullptr;
    // Made once, on the first opening, under the stall screen.
    ScreenTemplate settingPanelPrefab;
    engine::GameObject* settingInstance = nullptr;
    // Made once when the evening opens, under the stall screen, in its stall form.
    ScreenTemplate playerTopUIPrefab;
    PlayerTopUI* _playerTopUI = nullptr;
    engine::GameObject* tutorialPagerGameO = nullptr;
    TutorialPager* tutorialPager = nullptr;
    engine::AudioSource* BGM = nullptr;        // everyday music
    engine::AudioSource* SpicalBGM = nullptr;  // holiday music
    CloseStallConfirmPanel* closeStallConfirmPanel = nullptr;
    NightSummaryPanel* nightSummaryPanel = nullptr;
    engine::Button* speedButton = nullptr;
    engine::Text* speedText = nullptr;  // the speed button's "×1", "×2", "×4"

    void AutoSeason();
    void ToggleBaseRule();
    void OpenBaseRule();
    void CloseBaseRule();
    void OpenCookBookPanel();
    void ToggleSetting();
    // Pauses customers, time and the clock, then shows the panel (made on first use). Its
    // own close resumes them.
    void OpenSettingPanel();
    void CloseSettingPanel();
    // The go-home button: before 02:00 it asks first; once the evening is over it sums it up.
    void AskGoHome();
    void CancelGoHome();
    // Closes the stall: the evening stays paused under its summary.
    void ShowNightSummary();
    // Ends the evening: the orders and the skewers on the grill go, prepared dishes stay, the
    // record drops the evening, the player goes home.
    void GoHome();
    // x1 -> x2 -> x4 -> x1, kept as the player's preference.
    void ToggleSpeed();
    int speed() const { return speed_; }
    // For the stall's controls that change money or stamina.
    void RefreshTopBar();

    // The gift code for reviewers, which also unlocks the auto-season button: the code of
    // the gift-code table that raises the stamina maximum, in its stored (upper-case) form.
    static std::string ReviewGiftCode();

  protected:
    // The evening opens, in this order: music loops, pager, top bar, buttons, music, the
    // evening (the record's taken up again, else a new one at 18:00) and its clock, cook book,
    // auto-season button.
    void Start() override;
    // Scaled frame time does not matter here: the clock's hour decides.
    void Update() override;
    // Other screens run at the world's own pace; an evening left without 回家 stays in the record.
    void OnDestroy() override;

  private:
    void WireAutoSeasonButton();
    void ApplySpeed();
    // The stall holds still as under the settings; resuming gives the customers back the
    // pause they had (the first evening's rules hold them too).
    void PauseEvening();
    void ResumeEvening();

    engine::RoutineHandle autoSeason_;
    bool eveningOpen_ = false;
    bool leaving_ = false;
    bool summaryShown_ = false;
    bool paused_ = false;
    bool customersWerePaused_ = false;
    int speed_ = 1;
    int goodReviewsAtOpening_ = 0;
    int badReviewsAtOpening_ = 0;
};

}  // namespace game
