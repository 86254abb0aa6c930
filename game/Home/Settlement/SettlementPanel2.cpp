#include "game/Home/Settlement/SettlementPanel2.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Home/Settlement/DayWaste.h"
#include "game/Home/Settlement/SettlementManager.h"

namespace game {

std::string SettlementPanel2::DifferenceText(int sales, int purchases) {
    const std::int64_t difference = std::int64_t(sales) - purchases;
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

std::string SettlementPanel2::OtherText(const OtherMoneyRows& rows) {
    const std::pair<const char*, int> named[] = {{"手机商城", rows.shop},
                                                 {"救济金", rows.relief},
                                                 {"礼包码", rows.giftCodes},
                                                 {"任务奖励", rows.taskRewards}};
    std::string text;
    for (const auto& [name, amount] : named) {
        if (amount == 0) continue;
        if (!text.empty()) text += "，";
        text += fmt::format("{} {:+}", name, amount);
    }
    return text.empty() ? "无" : text;
}

void SettlementPanel2::OnEnable() {
    engine::Debug::Log("物体被激活");
    Show();
}

void SettlementPanel2::Show() {
    const SettlementData accounts = SettlementManager::Instance->GetSettlement();
    fixedCostText->text = "-" + std::to_string(accounts.FixedCost);
    purchaseCostText->text = "-" + std::to_string(accounts.Cost);
    salesText->text = "+" + std::to_string(accounts.profit);
    profitText->text = DifferenceText(accounts.profit, accounts.Cost);
    startMoneyText->text = fmt::format("¥ {}", accounts.startMoney);
    otherText->text = OtherText(accounts.other);
    moneyNowText->text = fmt::format("¥ {}", UserDataManager::Instance->GetUserData().money);
    wasteText->text = WasteText(WasteTonight());
}

}  // namespace game
