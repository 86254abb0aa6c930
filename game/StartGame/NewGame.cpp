#include "game/StartGame/NewGame.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/BBQ/Stall/StallEvening.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Market/talk/TalkDialogueTypeManager.h"

namespace game {

namespace {

// An older repair opened finished tasks again and stored their ids a second time.
void KeepEachOnce(std::vector<std::string>& ids) {
    for (auto it = ids.begin(); it != ids.end(); ++it)
        ids.erase(std::remove(std::next(it), ids.end(), *it), ids.end());
}

}  // namespace

bool HasStartedGame() {
    return UserDataManager::Instance->GetOperationLogNum(OperationType::StartGame) > 0;
}

void StartNewGame() {
    TalkDialogueTypeManager::Instance->InitData();
    Feedback::Sound("click_success");
    UserDataManager& store = *UserDataManager::Instance;
    store.InitUserData();
    // The last game's accounts of today must not be written into the new record.
    SettlementManager::Instance->Init();
    TaskManager::Instance->NoDo();
    GameTimeManager::Instance->InitTime();
    store.AddOperationLog(OperationType::StartGame);
    EnterGame();
    // The count of StartGame is what tells a started game on the next launch: write it now,
    // not with some later save a kill could prevent.
    store.Save();
}

void EnterGame() {
    GoodsItemManager::Instance->IniGoodsItem(TaskManager::Instance->GoodsUnlockedByFinishedTasks());
}

const char* ContinueScene() {
    return stall_evening::IsUnfinished(UserDataManager::Instance->GetUserData()) ? "WorkPlace"
                                                                                 : "Home";
}

int RepairPurchases() {
    UserDataManager& store = *UserDataManager::Instance;
    UserData& record = store.GetUserData();
    int refund = 0;
    for (PhoneProductId id : record.phoneProduct) {
        const PhoneProductData* product =
            PhoneProductDataManager::Instance->getPhoneProductDataById(id);
        if (!product) {
            engine::Debug::LogError("修复: 手机商品 {} 不在目录中, 不退款", static_cast<int>(id));
            continue;
        }
        refund = SaturatingAdd(refund, std::max(0, product->productPrice));
    }
    store.AddMoney(refund);
    BookOtherMoney(OtherMoney::Shop, refund);
    record.phoneProduct.clear();
    // The purchases only: what the tasks gave stays given.
    KeepEachOnce(record.taskIds);
    TaskManager::Instance->RestoreFinishedTasks();
    EnterGame();
    store.Save();
    return refund;
}

}  // namespace game
