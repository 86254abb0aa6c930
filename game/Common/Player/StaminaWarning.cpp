/*
 * Reads the current stamina and answers with a toast, at zero also a sound; the stamina itself is
 * not changed.
 */
#include "game/Common/Player/StaminaWarning.h"

#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

bool WarnAboutStamina() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return false;
    const int stamina = store->GetUserData().currentPower;
    if (stamina <= 0) {
        Feedback::Toast("太累了,明天再来吧", 1);
        Feedback::Sound("no_studio");
        return false;
    }
    // Only 1 or more gets here, so 1 to 5 warns and still returns true.
    if (stamina <= kLowStamina) Feedback::Toast("体力快用完了", 0);
    return true;
}

}  // namespace game
