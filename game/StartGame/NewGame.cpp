#include "game/StartGame/NewGame.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

bool HasStartedGame() {
    return UserDataManager::Instance->GetOperationLogNum(OperationType::StartGame) > 0;
}

void StartNewGame() {
    Feedback::Sound("click_success");
    UserDataManager& store = *UserDataManager::Instance;
    store.InitUserData();
    GameTimeManager::Instance->InitTime();
    store.AddOperationLog(OperationType::StartGame);
    EnterGame();
    // The count of StartGame is what tells a started game on the next launch: write it now,
    // not with some later save a kill could prevent.
    store.Save();
}

void EnterGame() {
    GoodsItemManager::Instance->IniGoodsItem({});
}

int RepairPurchases(const ProductPriceLookup& priceOf) {
    UserDataManager& store = *UserDataManager::Instance;
    UserData& record = store.GetUserData();
    int refund = 0;
    for (PhoneProductId id : record.phoneProduct) {
        const std::optional<int> price = priceOf(id);
        if (!price) {
            engine::Debug::LogError("修复: 手机商品 {} 不在目录中, 不退款", static_cast<int>(id));
            continue;
        }
        refund = SaturatingAdd(refund, std::max(0, *price));
    }
    store.AddMoney(refund);
    record.phoneProduct.clear();
    EnterGame();
    store.Save();
    return refund;
}

}  // namespace game
