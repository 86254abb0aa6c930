/*
 * Fills the new day's card from the record and hides it when its time is up or it is tapped. Show
 * belongs after the day advance, whose new day number, date and history it reads.
 */
#include "game/Home/NewDayCard.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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
    const std::string week =
        day_history::WeekReview(store.History(), store.GetUserData().businessDay);
    // Resizes only when the week's line appears or goes, so repeated shows don't add up: with a
    // line of 30 the card gains 30 once and later loses 30. It must run before SetActive below
    // changes the state it compares with.
    if (weekText->gameObject()->activeSelf() != !week.empty()) {
        const float line = weekText->rectTransform()->sizeDelta.y;
        gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y +=
            week.empty() ? -line : line;
    }
    weekText->text = week;
    weekText->gameObject()->SetActive(!week.empty());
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
