/*
 * Creates the game's long-lived services, each on a game object of its own, in an order that puts
 * the player's record first. Ensure skips a service whose Instance is already set, so
 * EnsureServices builds just the ones that do not exist yet.
 */
#include "game/Common/Bootstrap.h"

#include "engine/core/GameObject.h"
#include "game/Audio/AudioCueManager.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Season/SeasonActionService.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RedeemCode/ToastManager.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Common/Support/SupportManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Settlement/SettlementManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Market/talk/TalkDialogueTypeManager.h"
#include "game/StartGame/Achievement/AchievementManager.h"

namespace game {

namespace {
// Service must be a component type with a static Instance pointer. An instance that is already
// there is kept with its own settings, and `name` is then not used.
template <class Service>
void Ensure(const char* name) {
    if (!Service::Instance) engine::GameObject::Create(name)->AddComponent<Service>();
}
}  // namespace

// The order of the calls matters: a service that reads another one while starting belongs below
// it.
void EnsureServices() {
    // The record first: the clock and the others read it on their first frame.
    Ensure<UserDataManager>("UserDataManager");
    Ensure<GameTimeManager>("GameTimeManager");
    Ensure<SeasonManager>("SeasonManager");
    Ensure<ToastManager>("ToastManager");
    Ensure<GoodsItemManager>("GoodsItemManager");
    Ensure<CartManager2>("CartManager2");
    Ensure<TalkDialogueTypeManager>("TalkDialogueTypeManager");
    Ensure<FoodManager>("FoodManager");
    Ensure<CoalManager>("CoalManager");
    Ensure<GrillManager>("GrillManager");
    Ensure<OrderManager>("OrderManager");
    Ensure<SeasonActionService>("SeasonActionService");
    Ensure<ReviewManager>("ReviewManager");
    Ensure<ConsumerManager>("ConsumerManager");
    Ensure<SupportManager>("SupportManager");
    Ensure<SettlementManager>("SettlementManager");
    // After the record and the goods: it puts back the goods its finished tasks unlocked.
    Ensure<TaskManager>("TaskManager");
    // Its Start copies saved progress out of UserDataManager, so the record has to exist by then.
    Ensure<AchievementManager>("AchievementManager");
    Ensure<PhoneProductDataManager>("PhoneProductDataManager");
    Ensure<SceneTransitionManager>("SceneTransitionManager");
    // The audio manager is built by its own factory instead of a plain AddComponent, so the check
    // that Ensure makes is repeated here by hand.
    if (!AudioCueManager::Instance) AudioCueManager::CreateFromRegistry();
}

}  // namespace game
