/*
 * Draws the seasoning wishes of one order from the stall's own seasonings.
 */
#include "game/BBQ/Order/OrderRequestGenerator.h"

#include "engine/core/Random.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/RequireService.h"

namespace game {

std::vector<OrderRequest> GetRandOneRangeThreeOrderRequestsNew() {
    std::vector<OrderRequest> requests;
    const SeasonManager* seasons = RequireService<SeasonManager>();
    if (!seasons) return requests;
    for (const SeasonItemPtr& season : seasons->seasonItems)
        if (season) requests.push_back({season->seasonType, RequestLevel::Normal});
    if (requests.empty()) return requests;

    constexpr int kRequestLevelCount = 3;
    // The integer Range leaves out its upper bound, so it yields 1 or 2 before the addition.
    const int changes = engine::Random::Range(1, 3) + 1;  // two or three
    for (int i = 0; i < changes; ++i) {
        OrderRequest& chosen =
            requests[engine::Random::Range(0, static_cast<int>(requests.size()))];
        // The cast needs the levels numbered 0 to 2 without gaps. A draw can give Normal again or
        // overwrite an earlier one, so fewer requests than draws may differ in the end.
        chosen.level = static_cast<RequestLevel>(engine::Random::Range(0, kRequestLevelCount));
    }
    return requests;
}

}  // namespace game
