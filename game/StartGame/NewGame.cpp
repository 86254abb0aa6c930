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
#include "game/Common/RequireService.h"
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
    const UserDataManager* store = RequireService<UserDataManager>();
    return store && store->GetOperationLogNum(OperationType::StartGame) > 0;
}

void StartNewGame() {
    TalkDialogueTypeManager* talk = RequireService<TalkDialogueTypeManager>();
    UserDataManager* found = RequireService<UserDataManager>();
    SettlementManager* accounts = RequireService<SettlementManager>();
    TaskManager* tasks = RequireService<TaskManager>();
    GameTimeManager* clock = RequireService<GameTimeManager>();
    if (!talk || !found || !accounts || !tasks || !clock) return;
    talk->InitData();
    Feedback::Sound("click_success");
    UserDataManager& store = *found;
    store.InitUserData();
    // The last game's accounts of today must not be written into the new record.
    accounts->Init();
    tasks->NoDo();
    clock->InitTime();
    store.AddOperationLog(OperationType::StartGame);
    EnterGame();
    // The count of StartGame is what tells a started game on the next launch: write it now,
    // not with some later save a kill could prevent.
    store.Save();
}

void EnterGame() {
    GoodsItemManager* market = RequireService<GoodsItemManager>();
    const TaskManager* tasks = RequireService<TaskManager>();
    if (!market || !tasks) return;
    market->IniGoodsItem(tasks->GoodsUnlockedByFinishedTasks());
}

const char* ContinueScene() {
    const UserDataManager* store = RequireService<UserDataManager>();
    return store && stall_evening::IsUnfinished(store->GetUserData()) ? "WorkPlace" : "Home";
}

int RepairPurchases() {
    UserDataManager* found = RequireService<UserDataManager>();
    const PhoneProductDataManager* shop = RequireService<PhoneProductDataManager>();
    TaskManager* tasks = RequireService<TaskManager>();
    if (!found || !shop || !tasks) return 0;
    UserDataManager& store = *found;
    UserData& record = store.GetUserData();
    int refund = 0;
    for (PhoneProductId id : record.phoneProduct) {
        const PhoneProductData* product = shop->getPhoneProductDataById(id);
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
    tasks->RestoreFinishedTasks();
    EnterGame();
    store.Save();
    return refund;
}

}  // namespace game
