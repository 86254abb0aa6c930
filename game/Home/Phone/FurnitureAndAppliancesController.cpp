/*
 * Draws the home from what the player owns and from the saved day or night mode. Each change,
 * whether a purchase or a mode button, ends in setHomeBgi, which sets all the pieces anew, so no
 * piece keeps a picture from the other mode. The purchase subscription lasts only while the object
 * is enabled; Awake does the first drawing.
 */
#include "game/Home/Phone/FurnitureAndAppliancesController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Home/Phone/HomeFurnishingRules.h"
#include "game/Home/Phone/PhoneProductDataManager.h"

namespace game {

// Builds a sprite name from the piece and the mode: a piece "bed" gives "bed_day" or "bed_night",
// so each piece needs a picture under both names.
std::string HomeBGIData::Picture(const std::string& piece, bool isDayTime) {
    return piece + (isDayTime ? "_day" : "_night");
}

namespace {

void Show(engine::Image* slot, bool shown, const std::string& piece, bool isDayTime) {
    slot->gameObject()->SetActive(shown);
    // A hidden piece keeps its old sprite; it is set afresh when the piece is next shown.
    if (shown) slot->SetSprite(HomeBGIData::Picture(piece, isDayTime));
}

}  // namespace

void FurnitureAndAppliancesController::Awake() {
    modeDayTime->onClick.AddListener([this] { daytime(); });
    modeNight->onClick.AddListener([this] { night(); });
    runningCar->gameObject()->GetComponent<engine::Button>()->onClick.AddListener(
        [this] { clickRunCarTime(); });
    RefreshHome();
}

void FurnitureAndAppliancesController::OnEnable() {
    if (auto* shop = RequireService<PhoneProductDataManager>())
        shop->OnPurchaseCompleted.Subscribe(this, [this] { RefreshHome(); });
}

void FurnitureAndAppliancesController::OnDisable() {
    // Drops the subscription made in OnEnable, whose callback holds this object and must not
    // outlive it.
    if (auto* shop = FindService<PhoneProductDataManager>())
        shop->OnPurchaseCompleted.Unsubscribe(this);
}

void FurnitureAndAppliancesController::RefreshHome() {
    // Any value but 0 counts as day; the mode buttons write 0 or 1.
    if (const auto* store = RequireService<UserDataManager>())
        setHomeBgi(store->GetUserData().homeMode != 0);
}

void FurnitureAndAppliancesController::setHomeBgi(bool isDayTime) {
    const auto* store = RequireService<UserDataManager>();
    if (!store) return;
    const auto owns = [&](PhoneProductId id) { return store->HasPhoneProduct(id); };
    const HomeBGIData& art = homeBgiData;
    Show(homeBgi, true, art.homeBgi, isDayTime);
    Show(bed, true, owns(PhoneProductId::BedNew) ? art.bedNew : art.bedOld, isDayTime);
    Show(runningCar, owns(PhoneProductId::RunningCar), art.runningCar, isDayTime);
    // Both refrigerators share one slot and grade 1 wins: owning both shows grade 1, owning
    // neither hides the slot.
    const bool bigFridge = owns(PhoneProductId::RefrigeratorGrade1);
    Show(refrigerator, bigFridge || owns(PhoneProductId::RefrigeratorGrade3),
         bigFridge ? art.refrigeratorGrade1 : art.refrigeratorGrade3, isDayTime);
    Show(eBike, owns(PhoneProductId::Ebike), art.eBike, isDayTime);
    const bool airConditioned = owns(PhoneProductId::AirConditioner);
    Show(airConditioner, airConditioned, art.airConditioner, isDayTime);
    // The flower pot shows exactly when the air conditioner doesn't, so buying one removes the
    // other.
    Show(flowerPot, !airConditioned, art.flowerPot, isDayTime);
    Show(sticker, owns(PhoneProductId::Sticker), art.sticker, isDayTime);
    Show(decorationLeft, true, art.decorationLeft, isDayTime);
    Show(decorationRight, true, art.decorationRight, isDayTime);
    Show(bookshelf, true, art.bookshelf, isDayTime);
    Show(role, true, art.role, isDayTime);
    Show(fan, true, art.fan, isDayTime);
    Show(shoeCabinet, true, art.shoeCabinet, isDayTime);
    Show(clothe, true, art.clothe, isDayTime);
    Show(table, true, art.table, isDayTime);
    Show(desk, true, art.desk, isDayTime);
}

void FurnitureAndAppliancesController::night() {
    auto* store = RequireService<UserDataManager>();
    if (!store) return;
    Feedback::Sound("click_success");
    // The mode goes into the record before the save, so RefreshHome finds the same choice after a
    // purchase or a reload.
    store->GetUserData().homeMode = 0;
    setHomeBgi(false);
    store->Save();
}

void FurnitureAndAppliancesController::daytime() {
    auto* store = RequireService<UserDataManager>();
    if (!store) return;
    Feedback::Sound("click_success");
    store->GetUserData().homeMode = 1;
    setHomeBgi(true);
    store->Save();
}

void FurnitureAndAppliancesController::clickRunCarTime() {
    furnishing::TrainOnRunningCar();
}

}  // namespace game
