// The seasoning rules of SeasonManager; its catalogue loading lives in SeasonManager.cpp.
#include "engine/core/Debug.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Season/SeasonActionService.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/CatalogueEnumNames.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

constexpr double kPauseBetweenShakes = 0.8;

// Points at the player's live record, so a change through it changes the stock. Null when the
// store is missing or has no record of the type.
SeasonTimeData* StockOf(SeasonType seasonType) {
    UserDataManager* store = RequireService<UserDataManager>();
    return store ? store->getSeasonTimeDataBySeasonType(seasonType) : nullptr;
}

// A missing store counts as no stamina, which stops the automatic routine.
bool HasStamina() {
    const UserDataManager* store = RequireService<UserDataManager>();
    return store && store->GetUserData().currentPower > 0;
}

}  // namespace

SeasonItemPtr SeasonManager::GetSeasonItem(SeasonType seasonType) const {
    for (const SeasonItemPtr& item : seasonItems)
        if (item && item->seasonType == seasonType) return item;
    engine::Debug::LogWarning("没有找到调料：" + EnumName(seasonType));
    return nullptr;
}

// Null clears the selection and spends nothing.
void SeasonManager::SelectSeason(const SeasonItemPtr& seasonItem) {
    currentSeasonItem = seasonItem;
    if (!seasonItem) return;
    SeasonTimeData* stock = StockOf(seasonItem->seasonType);
    // The check keeps the stock from dropping below 0 here.
    if (stock && stock->remainTime > 0) --stock->remainTime;
}

void SeasonManager::ApplyCurrentSeasonToAllFoods(const SeasonItemPtr& seasonItem) {
    if (!seasonItem) return;
    if (const GrillManager* grill = RequireService<GrillManager>())
        for (const GrillFoodPtr& skewer : grill->grillFoods)
            skewer->AddSeason(seasonItem->seasonType);
    // Set before the notification is raised, because listeners read it to learn which seasoning
    // landed. Both steps happen even when no skewers are on the grill.
    appliedSeasonItem = seasonItem;
    OnSeasonApplied.Raise();
}

void SeasonManager::AddCurrentUseTime(int addCurUseTime) {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    for (SeasonTimeData& stock : store->GetUserData().seasonTimeDatas)
        stock.remainTime += addCurUseTime;
}

// The stock must be read before SelectSeason spends from it. With 1 portion left this answers true
// and leaves 0; read afterwards, the last portion would season nothing. A null seasoning or a
// missing record answers false.
bool SeasonManager::BeginShake(const SeasonItemPtr& seasonItem) {
    const SeasonTimeData* stock = seasonItem ? StockOf(seasonItem->seasonType) : nullptr;
    const bool hadPortion = stock && stock->remainTime >= 1;
    SelectSeason(seasonItem);
    return hadPortion;
}

void SeasonManager::FinishShake(const SeasonItemPtr& seasonItem, bool hadPortion) {
    if (SeasonActionService* shakes = RequireService<SeasonActionService>())
        shakes->Play(seasonItem);
    if (hadPortion) ApplyCurrentSeasonToAllFoods(seasonItem);
}

void SeasonManager::Shake(const SeasonItemPtr& seasonItem) {
    FinishShake(seasonItem, BeginShake(seasonItem));
}

// With Normal, None and More requests and `secode` 1, shakes come at 0 s, 1 s and 1.8 s, and the
// routine ends at 2.8 s. The None request adds no wait.
engine::Routine SeasonManager::AutoSeasonCoroutine(float secode) {
    OrderManager* orders = RequireService<OrderManager>();
    OrderDataPtr order = orders ? orders->getCurrentMakeOrderData() : nullptr;
    if (!order) {
        Feedback::Sound("reject_success");
        co_return;
    }
    // A copy: the order may be served while the routine waits.
    const std::vector<OrderRequest> requests = order->requests;
    for (const OrderRequest& request : requests) {
        if (request.level == RequestLevel::None) continue;
        SeasonItemPtr item = GetSeasonItem(request.seasonType);
        // A seasoning the catalogue lacks is passed over without a shake or a wait.
        if (!item) continue;
        const int shakes = request.level == RequestLevel::More ? 2 : 1;
        for (int shake = 1; shake <= shakes; ++shake) {
            // Checked before each shake, so the routine can stop between the two shakes of a More
            // request. Shaking itself takes no stamina here.
            if (!HasStamina()) {
                Feedback::Sound("reject_click");
                co_return;
            }
            Feedback::Sound("click_success");
            Shake(item);
            // Waits only between shakes of one request; after the last one the `secode` wait takes
            // over.
            if (shake < shakes) co_await engine::WaitForSeconds{kPauseBetweenShakes};
        }
        co_await engine::WaitForSeconds{secode};
    }
}

}  // namespace game
