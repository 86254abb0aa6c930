/*
 * Judges the first skewer on the grill against its order and settles the result in money, review
 * counts and records. Doneness comes first; only a properly cooked skewer goes on to the seasoning
 * check, which picks the perfect, success or fault path. Those paths add their pay and fault to
 * lastServe, which is therefore reset before judging and copied to the order before it is
 * finished. The chances are drawn through one replaceable function, so the order of the draws
 * matters to a scripted run.
 */
#include "game/BBQ/Order/OrderServing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/FinishOrder.h"
#include "game/BBQ/Order/OrderText.h"
#include "game/Common/Feedback.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/Settlement/SettlementManager.h"

namespace game {

namespace {

// The fault of a skewer that is not cooked right; burned is tested before raw.
std::optional<ReviewIssueType> DonenessFault(const GrillFoodRuntime& skewer) {
    // The first matching test decides, so a skewer that fits several faults is reported with the
    // earliest one only.
    if (skewer.IsDoubleBurned()) return ReviewIssueType::BothBurned;
    if (skewer.IsSingleBurned()) return ReviewIssueType::OneSideBurned;
    if (skewer.IsSingleRaw()) return ReviewIssueType::OneSideRaw;
    if (skewer.IsDoubleRaw()) return ReviewIssueType::BothRaw;
    return std::nullopt;
}

int Today() {
    // The running clock has priority; the stored time is the fallback, packed as one number: year
    // 2, month 3, day 4 gives 20304. With neither at hand the day is 0.
    if (const auto* clock = FindService<GameTimeManager>()) return clock->YearMothDayInt();
    const auto* store = RequireService<UserDataManager>();
    if (!store) return 0;
    const auto& time = store->GetUserData().gameTimeData;
    return time ? time->year * 10000 + time->month * 100 + time->day : 0;
}

}  // namespace

int OrderServing::PerfectPay(int income, float multiplier) {
    // An income of 15 at 1.5 gives 22.5 and pays 22. The clamp comes before the cast because
    // converting a double outside the int range is undefined behaviour.
    const double pay = std::trunc(static_cast<double>(income) * multiplier);
    return static_cast<int>(
        std::clamp<double>(pay, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<ServeOutcome> OrderServing::OnClickServe() {
    GrillManager* grill = RequireService<GrillManager>();
    // A copy of the pointer, so the order outlives the clearing of the grill at the end of the
    // serve.
    const OrderDataPtr order = grill ? grill->currentMakeOrder : nullptr;
    if (!order) {
        engine::Debug::Log("没有订单");
        return std::nullopt;
    }
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return std::nullopt;
    // The serve counted, the pay, the reviews and a new regular reach storage in one write.
    const auto batch = store->BatchSaves();
    store->AddServiceNum();
    store->AddOperationLog(OperationType::OrderReady);
    Feedback::Sound("click_success");
    if (grill->grillFoods.empty() || !grill->grillFoods.front()) {
        engine::Debug::Log("没有食物");
        return std::nullopt;
    }
    // Only the first skewer is judged; the rest of the order goes with it.
    const GrillFoodRuntime& skewer = *grill->grillFoods.front();
    // Pay adds to lastServe.pay and the judging sets the fault, so both must start from a blank
    // report. The customer is held weakly by the order and may come back null.
    lastServe = ServeReport{};
    lastServe.customer = order->customerRuntime.lock();

    // Stays Unjudged when the skewer shows no fault yet is not cooked enough, or still counts as
    // burned; the order is then finished without pay or review.
    ServeOutcome outcome = ServeOutcome::Unjudged;
    if (const std::optional<ReviewIssueType> fault = DonenessFault(skewer)) {
        const bool burned =
            *fault == ReviewIssueType::BothBurned || *fault == ReviewIssueType::OneSideBurned;
        Feedback::Sound(burned ? "hule" : "raw");
        store->AddBadReviewNum(1);
        ShowBadReview(*fault, *order);
        outcome = ServeOutcome::DonenessFault;
        lastServe.fault = fault;
    } else if (!skewer.IsBurned() && skewer.IsCookedEnough()) {
        outcome = JudgeSeasoning(skewer, *order);
    }
    lastServe.outcome = outcome;
    // Outcome and pay are written before the order is finished, so that the finishing step already
    // finds them on it.
    order->serveOutcome = outcome;
    order->paid = lastServe.pay;
    commonOrderOperation(order);
    return outcome;
}

ServeOutcome OrderServing::JudgeSeasoning(const GrillFoodRuntime& skewer, const OrderData& order) {
    // Automatic seasoning is trusted: its owner never hears of a wrong seasoning.
    if (!HasPhoneProduct(PhoneProductId::AutoAddSeason) && !CheckOrderRequest(order)) {
        Feedback::Sound("seasonerror");
        lastServe.fault = ReviewIssueType::WrongSeasoning;
        OnOrderNoRequest(order);
        return ServeOutcome::WrongSeasoning;
    }
    // From here only numbers are compared, not kinds. Five requests with one None make four
    // wanted: four seasonings on the skewer are Perfect, any other number goes on to the minimum
    // below.
    const auto unwanted =
        std::count_if(order.requests.begin(), order.requests.end(),
                      [](const OrderRequest& r) { return r.level == RequestLevel::None; });
    const auto wanted = static_cast<std::ptrdiff_t>(order.requests.size()) - unwanted;
    const auto applied = static_cast<std::ptrdiff_t>(skewer.seasonDatas.size());
    if (applied == wanted) {
        OnOrderPerfect(order);
        return ServeOutcome::Perfect;
    }
    // With a minimum of 3 and four wanted, three applied still pay as a Success and two do not.
    // More than wanted can also pass.
    if (applied >= tuning.successMinSeasonings) {
        OnOrderSuccess(order);
        return ServeOutcome::Success;
    }
    // Still unpaid and not counted against the stall, but the customer says why: too few of
    // the wished seasonings, or ones that were not wished for.
    Feedback::Sound("seasonerror");
    // Equal counts have already returned, so anything not below wanted is above it: two applied
    // for one wanted, under a minimum of 3, is WrongSeasoning.
    lastServe.fault =
        applied < wanted ? ReviewIssueType::MissingSeasoning : ReviewIssueType::WrongSeasoning;
    ShowBadReview(*lastServe.fault, order);
    return ServeOutcome::TooLittleSeasoning;
}

bool OrderServing::CheckOrderRequest(const OrderData& order) const {
    if (order.requests.empty()) return true;
    const GrillManager* grill = FindService<GrillManager>();
    // Checked again because this method can be called outside a serve; no skewer means the wishes
    // are not met.
    if (!grill || grill->grillFoods.empty() || !grill->grillFoods.front()) return false;
    const bool matches = grill->grillFoods.front()->MatchRequests(order.requests);
    engine::Debug::Log("-------------------------------------");
    engine::Debug::Log("调料是否正确==>{}", matches ? "True" : "False");
    engine::Debug::Log("-------------------------------------");
    return matches;
}

void OrderServing::OnOrderNoRequest(const OrderData& order) {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    store->AddBadReviewNum(1);
    ShowBadReview(ReviewIssueType::WrongSeasoning, order);
    // The draw is below 1, so with this strict comparison a chance of 0 never pays and 1 always
    // does. This pay reaches the purse and the day's sales but not the total income.
    if (chance() < tuning.wrongSeasoningPayChance) Pay(order.income, false);
}

void OrderServing::OnOrderPerfect(const OrderData& order) {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return;
    UserDataManager& store = *found;
    store.AddOperationLog(OperationType::PerfectOrder);
    Feedback::Sound("perfect");
    engine::Debug::Log("OnOrderPerfect");
    // This draw comes before the one for joining the regulars, and its result does not affect the
    // pay.
    if (chance() < tuning.perfectGoodReviewChance) {
        store.AddGoodReviewNum(1);
        ShowGoodReview(order);
    }
    Pay(PerfectPay(order.income, tuning.perfectPayMultiplier), true);
    if (order.customerData && order.customerData->customerType == CustomerType::Random) {
        engine::Debug::Log("添加熟客成功");
        TryAddToRegularPool(order.customerData);
    }
}

void OrderServing::OnOrderSuccess(const OrderData& order) {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return;
    UserDataManager& store = *found;
    store.AddOperationLog(OperationType::PerfectOrder);
    Feedback::Sound("common");
    if (chance() < tuning.successGoodReviewChance) {
        store.AddGoodReviewNum(1);
        ShowGoodReview(order);
    }
    Pay(order.income, true);
}

void OrderServing::Pay(int amount, bool countsAsIncome) {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return;
    UserDataManager& store = *found;
    store.AddMoney(amount);
    // Adds up what this serve paid; the report and the order take their pay from here.
    lastServe.pay += amount;
    if (SettlementManager* accounts = RequireService<SettlementManager>())
        accounts->AddSale(amount);
    if (countsAsIncome) store.AddTotalMoney(amount);
}

void OrderServing::TryAddToRegularPool(const std::shared_ptr<CustomerData>& customer) {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!customer || !store) return;
    const auto& regulars = store->GetFixedCustomers();
    // Compares pointers, so only the very same customer record counts as already known.
    if (std::find(regulars.begin(), regulars.end(), customer) != regulars.end()) return;
    // Type and visit day change before the draw, so a customer who loses it is no longer Random,
    // and a later perfect serve with the same record will not try again.
    customer->customerType = CustomerType::Regular;
    customer->lastVisitDay = Today();
    if (chance() < tuning.regularJoinChance) store->AddFixedCustomer(customer);
}

void OrderServing::commonOrderOperation(const OrderDataPtr& order) {
    FinishOrder(order);
}

void OrderServing::ShowGoodReview(const OrderData& order) {
    const ReviewManager* reviews = RequireService<ReviewManager>();
    const GoodReviewData* review = reviews ? reviews->GetRandomGoodReview() : nullptr;
    ShowReview(review ? &review->content : nullptr, true, order);
}

void OrderServing::ShowBadReview(ReviewIssueType issue, const OrderData& order) {
    const ReviewManager* reviews = RequireService<ReviewManager>();
    const BadReviewData* review = reviews ? reviews->GetRandomBadReview(issue) : nullptr;
    ShowReview(review ? &review->content : nullptr, false, order);
}

void OrderServing::ShowReview(const std::string* content, bool isGood, const OrderData& order) {
    // The review counters have grown by now where they should, so a missing text costs only the
    // display.
    if (!content) {
        engine::Debug::LogWarning("没有可用的评论");
        return;
    }
    if (showReview) showReview(ReviewManager::ReplaceFoodName(*content, FoodName(order)), isGood);
}

}  // namespace game
