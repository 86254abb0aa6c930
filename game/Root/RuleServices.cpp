/*
 * Brings up the services that carry the game's rules. It first sets the lookups through which some
 * areas reach a service by its interface alone, then runs the table of steps that creates the
 * services. The table is written in order of dependence, with the player's record at the top and
 * the services that build on others further down.
 */
#include "game/Root/RuleServices.h"

#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Season/SeasonActionService.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/SeasonStock.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Common/Setting/CustomerFlowPause.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Common/Support/SupportManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Market/talk/TalkDialogueTypeManager.h"
#include "game/Root/ServiceStep.h"

namespace game {

namespace {

// When adding a service, place it below the ones it needs while starting. The talks, for example,
// stand after the goods, because their manager asks the goods manager for the unlocked foods when
// it starts.
constexpr ServiceStep kRuleServices[] = {
    // The record first: the clock and the others read it on their first frame.
    StepFor<UserDataManager>("UserDataManager"),
    StepFor<GameTimeManager>("GameTimeManager"),
    StepFor<SeasonManager>("SeasonManager"),
    StepFor<GoodsItemManager>("GoodsItemManager"),
    StepFor<CartManager2>("CartManager2"),
    StepFor<TalkDialogueTypeManager>("TalkDialogueTypeManager"),
    StepFor<FoodManager>("FoodManager"),
    StepFor<CoalManager>("CoalManager"),
    StepFor<GrillManager>("GrillManager"),
    StepFor<OrderManager>("OrderManager"),
    StepFor<SeasonActionService>("SeasonActionService"),
    StepFor<ReviewManager>("ReviewManager"),
    StepFor<ConsumerManager>("ConsumerManager"),
    StepFor<SupportManager>("SupportManager"),
    StepFor<SettlementManager>("SettlementManager"),
    // After the record and the goods: it puts back the goods its finished tasks unlocked.
    StepFor<TaskManager>("TaskManager"),
    StepFor<AchievementManager>("AchievementManager"),
    StepFor<PhoneProductDataManager>("PhoneProductDataManager"),
    StepFor<SceneTransitionManager>("SceneTransitionManager"),
};

// Where the areas below find the services they know only by a face.
void PointFaces() {
    // Each call looks the service up anew instead of keeping a pointer, so the lookup can be set
    // before the service exists. The manager is returned as its base type, and null stays null for
    // the caller to handle.
    SeasonStock::find = []() -> SeasonStock* { return FindService<SeasonManager>(); };
    CustomerFlowPause::find = []() -> CustomerFlowPause* { return FindService<ConsumerManager>(); };
}

}  // namespace

void EnsureRuleServices() {
    // The lookups are set before any service is created, so a service that uses one while starting
    // already finds it in place. Setting them again on a later call stores the same functions and
    // changes nothing.
    PointFaces();
    RunServiceSteps(kRuleServices);
}

}  // namespace game
