/*
 * Keeps up to three labels in step with the game clock by subscribing while enabled and
 * unsubscribing when disabled. Both events lead to the same full refresh, which reads everything
 * from the clock anew and keeps no copy.
 */
#include "game/Common/GameTime/GameTimeUI.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/RequireService.h"

namespace game {

void GameTimeUI::OnEnable() {
    if (GameTimeManager* clock = RequireService<GameTimeManager>()) {
        clock->OnTimeChanged.Subscribe(this, [this] { RefreshUI(); });
        clock->OnDateChanged.Subscribe(this, [this] { RefreshUI(); });
    }
    // Changes raised while this was disabled were missed, so the labels are brought up to date at
    // once.
    RefreshUI();
}

void GameTimeUI::OnDisable() {
    // Hidden as the world goes, the clock may already be gone: nothing to leave then.
    if (GameTimeManager* clock = FindService<GameTimeManager>()) {
        // The callbacks capture this object, so they must not outlast its time on screen.
        clock->OnTimeChanged.Unsubscribe(this);
        clock->OnDateChanged.Unsubscribe(this);
    }
}

void GameTimeUI::RefreshUI() {
    const GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!clock) return;
    if (dateText) dateText->text = clock->GetTodayFullDate();
    if (weekText) weekText->text = "（" + clock->GetTodayWeekDayCN() + "）";
    if (timeText)
        timeText->text = fmt::format("{:02}:{:02}:{:02}", clock->GetHour(), clock->GetMinute(),
                                     clock->GetSecond());
}

}  // namespace game
