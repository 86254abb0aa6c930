/*
 * Composes the stamina explanation from the same constants and rule functions the game uses, so
 * the text follows them when they change. The lines depend on owned products, on whether training
 * was done today and on whether the player went out. It only reads the record.
 */
#include "game/Home/StaminaHelp.h"

#include <fmt/format.h>

#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/TrainingDays.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Phone/HomeFurnishingRules.h"

namespace game {

std::string StaminaHelpText() {
    const UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return "";
    const UserDataManager& store = *found;
    const UserData& record = store.GetUserData();
    std::string text = store.HasPhoneProduct(PhoneProductId::Ebike)
                           ? "去市场: 骑电动车, 不花体力\n"
                           : fmt::format("去市场: −{} (至少要有 {})\n", home_day::kMarketPowerCost,
                                         home_day::kMarketPowerNeeded);
    text += "点烤串翻面: −1\n加一块炭: −1\n";
    // The training line appears only for owners of the machine, and names the cost only while
    // today's training is still open.
    if (store.HasPhoneProduct(PhoneProductId::RunningCar)) {
        const bool trained = training_days::UsedOn(record.runningCarClickTime, store.Today());
        text += trained ? "跑步机锻炼: 今天已经练过了\n"
                        : fmt::format("跑步机锻炼: −{}, 每天一次\n", furnishing::kTrainingCost);
    }
    // Computed from the present maximum, so the possible rise of 1 to 2 mentioned below is not
    // included in this number.
    const int morning =
        home_day::MorningPower(record.maxPowerPerDay, store.HasPhoneProduct(PhoneProductId::BedNew),
                               store.HasPhoneProduct(PhoneProductId::AirConditioner));
    text += fmt::format("休息后恢复到 {}", morning);
    if (record.isGo) text += " (摆过摊, 上限再 +1~2)";
    return text;
}

}  // namespace game
