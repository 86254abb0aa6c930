/*
 * Wires the settings panel to the services behind it. Start binds the buttons, loads the record's
 * volumes into the sliders, fills the texts and decides whether the service button shows. A slider
 * change goes through one handler to the percent label, the audio holder and the player's record.
 * Closing and logging out both pass through ResumeStall, so a pause made at the stall does not
 * outlast the panel.
 */
#include "game/Common/Setting/SettingPanelUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/Setting/AudioManager.h"
#include "game/Common/Setting/CustomerFlowPause.h"
#include "game/Common/Setting/GamePage.h"
#include "game/Common/Support/SupportManager.h"
#include "game/Common/ViewHelpers.h"

namespace game {

namespace {

constexpr const char* kStallScene = "WorkPlace";
constexpr const char* kMainMenuScene = "StartGame";

void Show(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SettingPanelUI::Start() {
    InitButtons();
    InitSlider();
    InitText();
    RefreshServiceButton();
}

void SettingPanelUI::InitButtons() {
    Bind(closeButton, [this] { ClosePanel(); });
    Bind(giftButton, [this] { OnClickGift(); });
    Bind(privacyButton, [this] { OnClickPrivacy(); });
    Bind(serviceButton, [this] { OnClickService(); });
    Bind(logoutButton, [this] { OnClickLogout(); });
}

void SettingPanelUI::InitSlider() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    const UserData& record = store->GetUserData();
    // Both volumes are copied before any handler runs: record refers into the store, and
    // OnBGMChanged already writes to that store.
    const float music = record.musicVolume;
    const float sound = record.soundVolume;
    if (bgmSlider) {
        bgmSlider->onValueChanged.AddListener([this](float value) { OnBGMChanged(value); });
        bgmSlider->SetValueWithoutNotify(music);
    }
    if (sfxSlider) {
        sfxSlider->onValueChanged.AddListener([this](float value) { OnSFXChanged(value); });
        sfxSlider->SetValueWithoutNotify(sound);
    }
    // The sliders were set quietly, so the handlers are called by hand. This brings label, holder
    // and record in line even when a slider is missing.
    OnBGMChanged(music);
    OnSFXChanged(sound);
}

void SettingPanelUI::InitText() {
    Show(versionText, settingConfig.gameVersion);
    const UserDataManager* store = RequireService<UserDataManager>();
    // Without the store the line is still shown, as the label with no time after it.
    const std::string saveTime = store ? store->GetUserData().saveTimeStr : std::string();
    const std::string line = kSaveTimeLabel + saveTime;
    Show(saveTimeText, line);
    engine::Debug::Log(line);
}

void SettingPanelUI::OnBGMChanged(float value) {
    Show(bgmPercentText, VolumePercentText(value));
    if (AudioManager* audio = RequireService<AudioManager>()) audio->SetBgmVolume(value);
    if (UserDataManager* store = RequireService<UserDataManager>()) store->SaveMusicVolume(value);
}

void SettingPanelUI::OnSFXChanged(float value) {
    Show(sfxPercentText, VolumePercentText(value));
    if (AudioManager* audio = RequireService<AudioManager>()) audio->SetSfxVolume(value);
    if (UserDataManager* store = RequireService<UserDataManager>()) store->SaveSoundVolume(value);
}

void SettingPanelUI::OnVoiceChanged(bool isOn) {
    engine::Debug::Log("语音提醒: {}", isOn ? "True" : "False");
}

void SettingPanelUI::OnClickPrivacy() {
    Feedback::Sound("click_success");
    engine::Debug::Log("打开隐私网站");
    OpenGamePage(settingConfig.privacyUrl);
}

void SettingPanelUI::OnClickGift() {
    Feedback::Sound("click_success");
    ShowSubPanel(redeemCodePanel, redeemCodePrefab, "兑换码");
}

void SettingPanelUI::OnClickService() {
    Feedback::Sound("click_success");
    ShowSubPanel(contactPrefabPanel, contactPrefab, "客服");
}

void SettingPanelUI::RefreshServiceButton() {
    const SupportManager* support = FindService<SupportManager>();
    // Hidden both when there is no support manager and when its contact list is empty. This is
    // decided once, at Start.
    if (serviceButton)
        serviceButton->gameObject()->SetActive(support && !support->GetContacts().empty());
}

void SettingPanelUI::OnClickUser() {
    engine::Debug::Log("用户中心");
}

void SettingPanelUI::OnClickLogout() {
    Feedback::Sound("click_success");
    // Left paused, the menu's entrance and every later passage would stand still.
    ResumeStall();
    engine::SceneManager::LoadScene(kMainMenuScene);
}

void SettingPanelUI::ClosePanel() {
    // ResumeStall returns true only at the stall, so closing the panel in another scene makes no
    // click sound here.
    if (ResumeStall()) Feedback::Sound("click_success");
    gameObject()->SetActive(false);
}

bool SettingPanelUI::ResumeStall() {
    if (engine::SceneManager::ActiveSceneName() != kStallScene) return false;
    // The three pauses are lifted independently: a missing clock or customer flow does not keep
    // the time scale from going back to 1.
    if (GameTimeManager* clock = RequireService<GameTimeManager>()) clock->ToggleTimeStop(false);
    engine::Time::SetTimeScale(1.0f);
    if (CustomerFlowPause* flow = CustomerFlowPause::Living())
        flow->SetPaused(false);
    else
        ReportMissingService("ConsumerManager");
    return true;
}

// The panel argument refers to the caller's member, so the object made on the first call is kept
// there and reused later. When the template is missing or gives null, the member stays null and
// the next click tries again.
void SettingPanelUI::ShowSubPanel(engine::GameObject*& panel, const PanelTemplate& prefab,
                                  const char* what) {
    if (!panel) {
        if (!prefab) {
            engine::Debug::LogError("{}面板没有模板", what);
            return;
        }
        panel = prefab(gameObject());
        if (!panel) return;
    }
    panel->SetActive(true);
    // Position and scale are reset on each showing, not just the first, so whatever moved or
    // scaled the panel while it was last open leaves no trace.
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->localScale = {1.0f, 1.0f};
    }
}

}  // namespace game
