#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Common/Setting/SettingConfig.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

// Makes a panel under the parent and returns its object (the gift-code panel, the contacts).
using PanelTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

// The settings panel of the home, the market and the stall: volumes, version, last save time,
// and the privacy, gift-code, support and log-out buttons. Each screen makes it once and shows
// it again; at the stall the game stands still while it is open (the stall pauses it, closing
// here resumes it).
class SettingPanelUI : public engine::Behaviour {
  public:
    static constexpr const char* kSaveTimeLabel = "最后保存时间: ";

    engine::Button* closeButton = nullptr;
    engine::Button* privacyButton = nullptr;
    engine::Button* giftButton = nullptr;
    engine::Button* serviceButton = nullptr;
    engine::Button* logoutButton = nullptr;
    engine::Slider* bgmSlider = nullptr;  // 0..1
    engine::Slider* sfxSlider = nullptr;
    engine::Text* bgmPercentText = nullptr;
    engine::Text* sfxPercentText = nullptr;
    engine::Text* versionText = nullptr;
    engine::Text* saveTimeText = nullptr;
    SettingConfig settingConfig;
    PanelTemplate redeemCodePrefab;
    PanelTemplate contactPrefab;
    // Made from the templates on first opening, then shown again.
    engine::GameObject* redeemCodePanel = nullptr;
    engine::GameObject* contactPrefabPanel = nullptr;

    // The first start of the panel, in this order.
    void InitButtons();
    // Applies the record's volumes, so a new panel sets the master volume.
    void InitSlider();
    void InitText();

    // Slider changes: label, holder (and with it the preference key), record, store flushed.
    // The music volume is the master volume of all sound.
    void OnBGMChanged(float value);
    void OnSFXChanged(float value);
    void OnVoiceChanged(bool isOn);

    void OnClickPrivacy();
    void OnClickGift();
    void OnClickService();
    void OnClickUser();
    // Back to the main menu; nothing is saved by this step.
    void OnClickLogout();
    // At the stall resumes the clock, the time scale and the customers; hides the panel.
    void ClosePanel();

  protected:
    void Start() override;

  private:
    // Only the stall stopped the clock, the time scale and the customers for the panel; the
    // home and the market keep their clock standing, so this changes nothing there. True at the
    // stall.
    bool ResumeStall();
    void ShowSubPanel(engine::GameObject*& panel, const PanelTemplate& prefab, const char* what);
    // 联系客服 is shown only while there is someone to contact.
    void RefreshServiceButton();
};

}  // namespace game
