#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Button;
}

namespace game {

class NewDayCard;
class PhoneUI;
class PlayerTopUI;
class SettlementPanel2;

// The home, hub of the day: to the market or the stall, the phone, the settings, the dish
// preparation (in the accompaniment panel), the tasks, and rest, which shows the day's accounts
// and, once confirmed, fades to black around the day advance. The clock stands still here.
class HomeBGPanel : public engine::Behaviour {
  public:
    // Seconds of the fade to black, of the black, and of the fade back in (scaled time).
    static constexpr float kFadeOut = 1.5f;
    static constexpr float kBlack = 0.8f;
    static constexpr float kFadeIn = 3.0f;

    engine::Button* gotoMarketButton = nullptr;
    engine::Button* gotoWorkingButton = nullptr;
    engine::Button* restButton = nullptr;
    engine::Button* phone = nullptr;
    engine::Button* settingButton = nullptr;
    engine::Button* accompanimentButton = nullptr;
    engine::Button* taskButton = nullptr;
    ScreenTemplate playerTopUIPrefab;
    PlayerTopUI* _playerTopUI = nullptr;
    ScreenTemplate settingPanelPrefab;
    engine::GameObject* settingInstance = nullptr;
    ScreenTemplate accompanimentPrefab;
    engine::GameObject* accompanimentInstance = nullptr;
    SettlementPanel2* settlementPanel = nullptr;
    PhoneUI* _phoneUI = nullptr;
    engine::GameObject* taskPanel = nullptr;
    // Shown once the fade of a new day has cleared.
    NewDayCard* newDayCard = nullptr;
    // Where the panels made on first use go, and the layer the fade's mask covers.
    engine::GameObject* panelLayer = nullptr;
    engine::GameObject* maskLayer = nullptr;
    bool isSettingOpen = false;
    bool isAccompanimentOpen = false;
    bool isSettlementOpen = false;
    bool isPhoneOpen = false;

    void OpenMarket();
    void OpenWorking();
    void ToggleSettlement();
    void OpenSettlePanel();
    void ColseSettlePanel();
    void TogglePhoneUI();
    void OpenPhonePanel();
    void ClosePhonePanel();
    void ToggleSetting();
    void OpenSettingPanel();
    void ToggleAccompaniment();
    void OpenAccompanimentPanel();
    void ToggleTaskPanel();
    // The end of the day, from the accounts' button.
    void OnClickConfirm();
    engine::Routine FadeWithDynamicMask();
    void ExeAddDay();
    bool isFading() const { return fading_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool fading_ = false;
    // What the confirmed evening earned, applied with the day advance.
    int maxPowerRise_ = 0;
};

}  // namespace game
