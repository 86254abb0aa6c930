#include "game/Home/NewDayCard.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Home/HomeDayRules.h"

namespace game {

void NewDayCard::Awake() {
    dismissButton->onClick.AddListener([this] { Dismiss(); });
}

void NewDayCard::Show() {
    const UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return;
    const UserDataManager& store = *found;
    dayText->text = home_day::NewDayTitle(store.GetUserData().businessDay);
    dateText->text = home_day::NewDayDate(store.Today());
    left_ = kShownSeconds;
    gameObject()->SetActive(true);
}

void NewDayCard::Dismiss() {
    gameObject()->SetActive(false);
}

void NewDayCard::Update() {
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0.0f) Dismiss();
}

}  // namespace game
