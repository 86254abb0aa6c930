#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/BBQ/Cusumer/CustomerTuning.h"
#include "game/BBQ/Order/OrderData.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/Enums.h"

namespace game {

struct GrillFoodRuntime;

struct CustomerRuntime;

// What one serve came to, for the screen to tell the player: who was served, how it went, the
// fault found (a doneness or seasoning one) and what the customer paid.
struct ServeReport {
    std::shared_ptr<CustomerRuntime> customer;
    ServeOutcome outcome = ServeOutcome::Unjudged;
    std::optional<ReviewIssueType> fault;
    int pay = 0;
};

// Serving the order on the grill to its customer: judging it, paying, counting reviews and
// operations, perhaps winning a regular, then sending the customer away, clearing the grill and
// finishing the order. Free of screens; the serve button and tests drive it.
class OrderServing {
  public:
    ServingTuning tuning = LoadedCatalogue<CustomerTuning>::Get().serving;
    // A uniform draw in [0, 1) for every chance of a serve (tests script it).
    std::function<float()> chance = &engine::Random::value;
    // Shows a review on the stall screen; none: the review is counted but not shown.
    std::function<void(const std::string& content, bool isGood)> showReview;
    // The last serve that had an outcome.
    ServeReport lastServe;

    // The serve. Nothing (a log line) without an order on the grill; the service count and the
    // OrderReady log grow even when the grill turns out to hold no skewer. An outcome means the
    // order was finished (FinishOrder).
    std::optional<ServeOutcome> OnClickServe();
    // Whether the first skewer meets the order's requests; true for an order without any.
    bool CheckOrderRequest(const OrderData& order) const;
    void OnOrderNoRequest(const OrderData& order);
    void OnOrderPerfect(const OrderData& order);
    void OnOrderSuccess(const OrderData& order);
    // Marks a satisfied new customer as a regular and, by chance, keeps it in the pool.
    void TryAddToRegularPool(const std::shared_ptr<CustomerData>& customer);
    void commonOrderOperation(const OrderDataPtr& order);

    // Income times the multiplier in double precision, truncated toward zero.
    static int PerfectPay(int income, float multiplier);

  private:
    ServeOutcome JudgeSeasoning(const GrillFoodRuntime& skewer, const OrderData& order);
    void ShowGoodReview(const OrderData& order);
    void ShowBadReview(ReviewIssueType issue, const OrderData& order);
    void ShowReview(const std::string* content, bool isGood, const OrderData& order);
    void Pay(int amount, bool countsAsIncome);
};

}  // namespace game
