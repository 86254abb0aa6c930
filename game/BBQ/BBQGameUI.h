#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

class PlayerTopUI;
class TutorialPager;

// The frame of the evening at the stall: it opens the evening (music, rules pager, top bar,
// buttons, the clock at 18:00), sends the player home once the clock reaches 02:00, and opens
// the settings panel, during which the whole stall stands still.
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
    // Ends the evening: the orders and the skewers on the grill go, prepared dishes stay, the
    // player goes home.
    void GoHome();
    // For the stall's controls that change money or stamina.
    void RefreshTopBar();

    // The gift code for reviewers, which also unlocks the auto-season button: the code of
    // the gift-code table that raises the stamina maximum, in its stored (upper-case) form.
    static std::string ReviewGiftCode();

  protected:
    // The evening opens, in this order: music loops, pager, top bar, buttons, music, clock,
    // cook book, auto-season button.
    void Start() override;
    // Scaled frame time does not matter here: the clock's hour decides.
    void Update() override;

  private:
    void WireAutoSeasonButton();

    engine::RoutineHandle autoSeason_;
    bool leaving_ = false;
};

}  // namespace game
