/*
 * Switches the phone between its closed and open views and routes its buttons. The two views are
 * separate objects of which ShowClosed and OnClickCatPin activate one and deactivate the other.
 * While enabled, it also follows shop purchases to keep the sold-out notice current.
 */
#include "game/Home/Phone/PhoneUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/Common/Feedback.h"
#include "game/Common/RequireService.h"
#include "game/Home/Phone/HomeFurnishingRules.h"
#include "game/Home/Phone/PhoneProductDataManager.h"

namespace game {

// Listeners are added once here rather than in OnEnable, where every reopening would add another
// set and multiply each click.
void PhoneUI::Awake() {
    catPin->onClick.AddListener([this] { OnClickCatPin(); });
    returnButton->onClick.AddListener([this] { OnClickReturn(); });
    jiuJiButton->onClick.AddListener([this] { OnClickJiuJi(); });
    ziXunButton->onClick.AddListener([this] { OnClickZiXun(); });
    jieBaButton->onClick.AddListener([this] { OnClickJieBa(); });
    searchButton->onClick.AddListener([this] { Search(); });
    ShowClosed();
}

void PhoneUI::OnEnable() {
    // Refreshed at once as well as on purchase, since nothing is received while the phone is
    // disabled.
    RefreshSoldOut();
    if (auto* shop = RequireService<PhoneProductDataManager>())
        shop->OnPurchaseCompleted.Subscribe(this, [this] { RefreshSoldOut(); });
}

void PhoneUI::OnDisable() {
    if (auto* shop = FindService<PhoneProductDataManager>())
        shop->OnPurchaseCompleted.Unsubscribe(this);
}

// The notice is visible exactly when no product is open, which includes an empty catalogue.
void PhoneUI::RefreshSoldOut() {
    if (const auto* shop = RequireService<PhoneProductDataManager>())
        temp_text->SetActive(shop->getNoPayList().empty());
}

void PhoneUI::ShowClosed() {
    phoneOut->SetActive(true);
    phoneInner->SetActive(false);
}

void PhoneUI::OnClickCatPin() {
    CatAudioPlay();
    phoneOut->SetActive(false);
    phoneInner->SetActive(true);
}

void PhoneUI::OnClickReturn() {
    Feedback::Sound("click_success");
    ShowClosed();
}

// The result is ignored because ClaimRelief gives the player its own sound and toast for both
// outcomes.
void PhoneUI::OnClickJiuJi() {
    furnishing::ClaimRelief();
}

void PhoneUI::OnClickZiXun() {
    Feedback::Sound("click_success");
    Feedback::Toast("待更新");
}

void PhoneUI::OnClickJieBa() {
    Feedback::Toast("待更新");
}

// The sound is optional: without an audio source the phone still opens, silently.
void PhoneUI::CatAudioPlay() {
    if (catAudio) catAudio->Play();
}

void PhoneUI::Search() {
    Feedback::Toast("还有什么道具是我没有想到的呢");
}

}  // namespace game
