#include "app/autoplay/HomeVisit.h"

#include "app/autoplay/Screen.h"

namespace autoplay {

using engine::OrderedJson;

namespace {
constexpr const char* kHome = "Home";
// The fade of the day's end takes about 5.3 s; the mask takes every press while it lasts.
constexpr int kNightFrames = 60 * 10;
}  // namespace

std::optional<std::string> HomeVisit::LeaveForStall() {
    screen_.Click("gotoWorkingButton");
    screen_.Frames(2);
    if (screen_.Scene() != kHome) return std::nullopt;
    return screen_.Toast().value_or("the stall stayed shut");
}

NightRest HomeVisit::Rest() {
    NightRest rest;
    screen_.Click("restButton");
    screen_.Frames(2);
    rest.fixedCost = screen_.Number("SettlementPanel2/fixedCostText").value_or(0);
    const int before = Perishables();
    screen_.Click("SettlementPanel2/endToday");
    for (int frame = 0; frame < kNightFrames && screen_.Active("DynamicMask"); frame += 10)
        screen_.Frames(10);
    rest.thrownAway = before - Perishables();
    return rest;
}

int HomeVisit::Perishables() {
    const OrderedJson record = screen_.Record();
    int held = 0;
    for (const OrderedJson& lot : record.value("foodItemCounts", OrderedJson::array()))
        held += lot.value("count", 0);
    for (const OrderedJson& lot : record.value("goodsCountData", OrderedJson::array()))
        if (lot.value("isFoodItem", false)) held += lot.value("count", 0);
    return held;
}

}  // namespace autoplay
