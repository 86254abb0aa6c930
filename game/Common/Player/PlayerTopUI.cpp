/*
 * Draws the player's top bar: date, money, stamina and, while the clock runs, the good review
 * rate. Every frame it advances the running money count, then copies the current values from the
 * services into its fields and labels, and last animates the floating labels of spent stamina.
 * Where a service is missing, the texts that need it keep their last content.
 */
#include "game/Common/Player/PlayerTopUI.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

void ShowIfSet(engine::Behaviour* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// Formatted in stack storage and copied only when it changed, so a frame whose texts stand
// still allocates nothing.
template <class... Args>
void SetText(engine::Text* label, fmt::format_string<Args...> format, Args&&... args) {
    if (!label) return;
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
    const std::string_view shown(text.data(), text.size());
    if (label->text != shown) label->text.assign(shown);
}

}  // namespace

void PlayerTopUI::Start() {
    ShowIfSet(satisfaction, !stopTime);
    ShowIfSet(BG, !stopTime);
    ShowIfSet(Icon, !stopTime);
    Refresh();
    if (button) button->onClick.AddListener([this] { AddPower(); });
}

void PlayerTopUI::Update() {
    if (count_) {
        const float dt = engine::Time::unscaledDeltaTime();
        // The wait runs out before the count starts. The frame that ends the wait adds nothing to
        // `elapsed`, so counting begins on the next one.
        if (count_->wait > 0.0f) {
            count_->wait -= dt;
        } else {
            count_->elapsed += dt;
            // Dropping the finished count makes ShownMoney return the true money again.
            if (count_->elapsed >= count_->seconds) count_.reset();
        }
    }
    Refresh();
    ShowSpends();
}

void PlayerTopUI::ShowSpends() {
    UserDataManager* store = RequireService<UserDataManager>();
    // The pending load is tested before the spend is taken, because taking clears the tally: a
    // spend made just before a scene change stays there until a label can show it.
    if (store && spendLabelPrefab && !engine::SceneManager::LoadPending()) {
        if (const int spent = store->TakeUnshownPowerSpend(); spent > 0) {
            engine::Text* label = spendLabelPrefab(gameObject());
            label->text = fmt::format("−{}", spent);
            spends_.push_back({label, label->rectTransform()->anchoredPosition.y, 0.0f});
        }
    }
    const float dt = engine::Time::unscaledDeltaTime();
    std::erase_if(spends_, [dt](SpendLabel& spend) {
        spend.age += dt;
        const float k = std::clamp(spend.age / kSpendSeconds, 0.0f, 1.0f);
        // Placed from the stored start height rather than moved step by step, so the rise does not
        // depend on the frame rate. Halfway through, the label is up by half of kSpendRise and
        // half transparent.
        spend.label->rectTransform()->anchoredPosition.y = spend.startY + kSpendRise * k;
        spend.label->color.a = 1.0f - k;
        if (k < 1.0f) return false;
        // The label's object is destroyed in the same step that removes its entry, so no later
        // frame reaches it through `spends_`.
        engine::GameObject::Destroy(spend.label->gameObject());
        return true;
    });
}

void PlayerTopUI::CountMoneyAfter(float landsIn, float countSeconds) {
    // Starts from the number on screen, not from the record, so a count begun during another goes
    // on without a jump.
    count_ = MoneyCount{shownMoney_, landsIn, countSeconds, 0.0f};
}

int PlayerTopUI::ShownMoney() const {
    if (!count_) return money;
    // A count of zero length takes the end value instead of dividing by zero. Otherwise, from 100
    // to 200 with a quarter of the time gone, 125 is shown. The target is the current `money`, so
    // a change during the count moves the end.
    const double k = count_->seconds > 0.0f ? count_->elapsed / count_->seconds : 1.0;
    // In double: the two ends may lie further apart than an int reaches.
    return static_cast<int>(
        std::lround(count_->from + (money - static_cast<double>(count_->from)) * k));
}

void PlayerTopUI::Refresh() {
    RefreshYearMothDay();
    RefreshMoney();
    RefreshStamina();
}

void PlayerTopUI::RefreshYearMothDay() {
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!clock) return;
    weekdata = clock->GetTodayWeekDayCN();
    // With the time stopped, Start has hidden the review rate, so only the full date and weekday
    // are written.
    if (stopTime) {
        yearMothDay = clock->GetTodayFullDate();
        SetText(yearMothDayWeekCnData, "{} {}", yearMothDay, weekdata);
        return;
    }
    if (const UserDataManager* store = RequireService<UserDataManager>())
        SetText(satisfaction, "好评率: {}%", store->GetGoodReviewRate());
    SetText(yearMothDayWeekCnData, "{}/{} {} {:02}:{:02}", clock->GetMonth(), clock->GetDay(),
            weekdata, clock->GetHour(), clock->GetMinute());
}

void PlayerTopUI::RefreshMoney() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    // Must be set before ShownMoney, which counts towards it. The result is kept as the starting
    // point for the next CountMoneyAfter.
    money = store->GetUserData().money;
    shownMoney_ = ShownMoney();
    SetText(moneyText, "¥ {}", shownMoney_);
}

void PlayerTopUI::RefreshStamina() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    const UserData& user = store->GetUserData();
    stamina = user.currentPower;
    maxStamina = user.maxPowerPerDay;
    // A maximum of 0 (a damaged record) shows an empty bar rather than dividing by it.
    if (staminaFill)
        staminaFill->fillAmount =
            maxStamina > 0 ? std::clamp(static_cast<float>(stamina) / maxStamina, 0.0f, 1.0f)
                           : 0.0f;
    // Shows the values unclamped: 120 of 100 fills the bar just to its end but still reads
    // 120/100.
    SetText(staminaText, "{}/{}", stamina, maxStamina);
}

void PlayerTopUI::AddPower() {
    Feedback::Toast("没有广告哟", 0);
}

}  // namespace game
