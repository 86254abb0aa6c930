/*
 * Finds the first day's next step from the record. firstDayGuide holds the furthest step done;
 * Current compares it with the steps in order, and MarkDone raises it.
 */
#include "game/Home/HomeGuide.h"

#include <algorithm>

#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Home/HomeDayRules.h"

namespace game::home_guide {

GuideStep Current() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return GuideStep::None;
    const UserData& record = store->GetUserData();
    if (record.businessDay != 0) return GuideStep::None;
    if (record.firstDayGuide < static_cast<int>(GuideStep::Market)) return GuideStep::Market;
    if (record.firstDayGuide < static_cast<int>(GuideStep::Prepare)) {
        if (record.foodItemCounts.empty()) return GuideStep::Prepare;
        // Marked as soon as one dish lot is seen, so the step stays done if the lots are gone
        // later. The stall is then checked in the same call.
        MarkDone(GuideStep::Prepare);
    }
    if (record.firstDayGuide < static_cast<int>(GuideStep::Stall) && home_day::StallCanOpen())
        return GuideStep::Stall;
    return GuideStep::None;
}

void MarkDone(GuideStep step) {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    int& done = store->GetUserData().firstDayGuide;
    // Only ever raised: a second market trip (1) after preparation (2) leaves 2.
    done = std::max(done, static_cast<int>(step));
}

const char* LineOf(GuideStep step) {
    switch (step) {
        case GuideStep::Market:
            return "先去市场买些食材和炭";
        case GuideStep::Prepare:
            return "点备菜，把食材做成配菜";
        case GuideStep::Stall:
            return "都准备好了，去摆摊吧";
        case GuideStep::None:
            break;
    }
    return "";
}

}  // namespace game::home_guide
