/*
 * Writes the day's accounts into the panel's text fields every time it is enabled. The figures
 * come from three sources: SettlementManager for the day's flows, the player's record for the
 * money held now, and WasteTonight for the food about to be discarded. Nothing is changed, so Show
 * may be called again at any time to refresh.
 */
#include "game/Home/Settlement/SettlementPanel2.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/Settlement/DayWaste.h"

namespace game {

std::string SettlementPanel2::DifferenceText(int sales, int purchases) {
    // Widened before subtracting so that extreme ints cannot overflow. Sales 300 and purchases 120
    // give "+180", the reverse gives "-180", and equal amounts give a plain "0".
    const std::int64_t difference = std::int64_t(sales) - purchases;
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

void SettlementPanel2::OnEnable() {
    engine::Debug::Log("物体被激活");
    Show();
}

void SettlementPanel2::Show() {
    SettlementManager* accountant = RequireService<SettlementManager>();
    if (!accountant) return;
    const SettlementData accounts = accountant->GetSettlement();
    fixedCostText->text = "-" + std::to_string(accounts.FixedCost);
    purchaseCostText->text = "-" + std::to_string(accounts.Cost);
    salesText->text = "+" + std::to_string(accounts.profit);
    profitText->text = DifferenceText(accounts.profit, accounts.Cost);
    startMoneyText->text = fmt::format("¥ {}", accounts.startMoney);
    otherText->text = OtherMoneyText(accounts.other);
    const UserDataManager* store = RequireService<UserDataManager>();
    // The accounts above are already shown by now; without the record only the money and waste
    // fields keep their former text.
    if (!store) return;
    moneyNowText->text = fmt::format("¥ {}", store->GetUserData().money);
    wasteText->text = WasteText(WasteTonight());
}

}  // namespace game
