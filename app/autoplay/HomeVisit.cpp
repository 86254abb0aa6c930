/*
 * Works the home screen by clicking named controls, then reads the screen or the game's record to
 * learn what came of it. Departures are judged by whether the scene is still the home, while
 * cooking and the night's losses are measured as the difference between stock counts taken before
 * and after. Those counts must therefore stay on either side of the click they measure.
 */
#include "app/autoplay/HomeVisit.h"

#include "app/autoplay/Larder.h"
#include "app/autoplay/Screen.h"

namespace autoplay {

using engine::OrderedJson;

namespace {
constexpr const char* kHome = "Home";
// The fade of the day's end takes about 5.3 s; the mask takes every press while it lasts.
constexpr int kNightFrames = 60 * 10;
constexpr int kToastFrames = 60 * 5;
// The phone pays a relief to a player with this much money or less.
constexpr int kReliefLimit = 200;
constexpr int kMostReliefClaims = 3;
// A product that only undoes another ("卖掉..."): never worth buying on its own.
constexpr const char* kSellsBack = "卖掉";
constexpr int kMostTasksAtOnce = 8;
}  // namespace

// An unreadable amount counts as 0, which UsePhone treats as poor.
int HomeVisit::Money() {
    return screen_.Number("PlayerTopUI/moneyText").value_or(0);
}

void HomeVisit::UsePhone(bool shopping, int reserve) {
    const bool poor = Money() <= kReliefLimit;
    if (!poor && !shopping) return;
    screen_.Click("phone");
    screen_.Click("catPin");
    // Money is read again before each claim, so claiming stops once it passes the limit; the cap
    // ends the loop if the claims bring in too little.
    for (int claim = 0; claim < kMostReliefClaims && Money() <= kReliefLimit; ++claim)

        screen_.Click("jiuJiButton");
    if (shopping) BuyCheapestProduct(reserve);
    screen_.Click("phoneCloseButton");
}

void HomeVisit::BuyCheapestProduct(int reserve) {
    const int money = Money();
    int chosen = -1, cheapest = 0, index = 0;
    for (const OrderedJson& entry : ActiveChildren(screen_.Tree("PhoneShop"))) {
        if (entry.value("name", "") != "PhoneProduct") continue;
        const int price = LeadingNumber(TextIn(entry, "productPrice")).value_or(0);
        // rfind with position 0 matches only at the start, so an effect that mentions selling
        // later in its text is still wanted.
        const bool wanted = TextIn(entry, "productEffect").rfind(kSellsBack, 0) != 0;
        // A missing price reads as 0 and is passed over. With 1500 in hand and a reserve of 1000,
        // the dearest choice is 500; of equal prices the first wins.
        if (wanted && price > 0 && money - price >= reserve && (chosen < 0 || price < cheapest)) {
            chosen = index;
            cheapest = price;
        }
        // Counts unwanted products too, as the click below names a product by its place among all
        // PhoneProduct entries listed.
        ++index;
    }
    if (chosen >= 0) screen_.Click("PhoneProduct[" + std::to_string(chosen) + "]/payBtn");
}

void HomeVisit::HandInTasks() {
    screen_.Click("taskButton");
    screen_.Frames(2);
    for (int task = 0; task < kMostTasksAtOnce && screen_.Click("TaskPanel/submitButton"); ++task)
        screen_.Frames(1);
    screen_.Click("TaskPanel/closeButton");
}

void HomeVisit::WaitForToasts() {
    // A toast still on screen would hide the home's answer.
    for (int frame = 0; frame < kToastFrames && screen_.Toast(); frame += 10)
        screen_.Frames(10);
}

bool HomeVisit::LeaveForMarket() {
    screen_.Click("gotoMarketButton");
    screen_.Frames(2);
    return screen_.Scene() != kHome;
}

void HomeVisit::PrepareDishes(const std::map<std::string, int>& bought, Larder& larder) {
    const std::map<std::string, int> before = ServingsByDish();
    screen_.Click("accompanimentButton");
    screen_.Frames(2);
    screen_.Click("DishPanelUI/saveButton");
    screen_.Click("DishPanelUI/closeButton");
    std::map<std::string, int> after = ServingsByDish();
    for (const auto& [good, units] : bought) {
        const auto was = before.find(good);
        // Servings already held are taken off: 5 before and 25 after means the new units made 20.
        // A dish missing from either count is 0.
        larder.LearnPrepared(good, units, after[good] - (was != before.end() ? was->second : 0));
    }
}

std::optional<std::string> HomeVisit::LeaveForStall() {
    WaitForToasts();
    screen_.Click("gotoWorkingButton");
    screen_.Frames(2);
    if (screen_.Scene() != kHome) return std::nullopt;
    return screen_.Toast().value_or("the stall stayed shut");
}

NightRest HomeVisit::Rest() {
    NightRest rest;
    screen_.Click("restButton");
    screen_.Frames(2);
    // Shown as spent: "-40".
    rest.fixedCost = -screen_.Number("SettlementPanel2/fixedCostText").value_or(0);
    // Counted before endToday is clicked, so that what expires overnight shows up as the drop.
    const int before = Perishables();
    screen_.Click("SettlementPanel2/endToday");
    // Looks every 10 frames and gives up waiting after 600.
    for (int frame = 0; frame < kNightFrames && screen_.Active("DynamicMask"); frame += 10)
        screen_.Frames(10);
    rest.thrownAway = before - Perishables();
    return rest;
}

std::map<std::string, int> HomeVisit::ServingsByDish() {
    std::map<std::string, int> servings;
    for (const OrderedJson& lot : screen_.Record().value("foodItemCounts", OrderedJson::array()))
        servings[lot.value("foodName", "")] += lot.value("count", 0);
    return servings;
}

// Adds servings and goods units into one number; a goods lot without the isFoodItem flag is left
// out.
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
