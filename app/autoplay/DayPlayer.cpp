#include "app/autoplay/DayPlayer.h"

#include <algorithm>
#include <iostream>

#include "app/autoplay/HomeVisit.h"
#include "app/autoplay/MarketVisit.h"
#include "app/autoplay/Screen.h"
#include "app/autoplay/StallEvening.h"

namespace autoplay {

using engine::OrderedJson;

namespace {
// A day longer than this (a whole evening is 80 minutes) means the bot is stuck.
constexpr long long kDayFrameLimit = 3LL * 60 * 60 * 60;
// From the second week on the player looks at the phone shop and the tasks every morning.
constexpr int kSecondWeek = 8;
// What a product must leave in the purse: a few days of goods, coal and costs.
constexpr int kShoppingReserve = 1000;
// What the market must leave for the day's fixed cost.
constexpr int kDayCostReserve = 60;
// The menu's buttons slide in within a second.
constexpr int kMenuIntroFrames = 60;
constexpr int kMostStoryLines = 60;

Supplies SuppliesIn(const OrderedJson& record) {
    Supplies supplies;
    // Coal is the only good of the ledger that is not a food; seasoning packs become uses.
    for (const OrderedJson& lot : record.value("goodsCountData", OrderedJson::array()))
        if (!lot.value("isFoodItem", true)) supplies.coalHeld += lot.value("count", 0);
    bool first = true;
    for (const OrderedJson& season : record.value("seasonTimeDatas", OrderedJson::array())) {
        const int uses = season.value("remainTime", 0);
        supplies.fewestSeasoningUses = first ? uses : std::min(supplies.fewestSeasoningUses, uses);
        first = false;
    }
    supplies.budget = record.value("money", 0) - kDayCostReserve;
    return supplies;
}
}  // namespace

DayPlayer::DayPlayer(Screen& screen, Style style, std::uint64_t seed)
    : screen_(screen), style_(style), dice_(seed) {}

bool DayPlayer::Play(DayRow& row) {
    row.date = screen_.Date();
    const long long start = screen_.frame();
    HomeVisit home(screen_);
    Phase phase = Phase::Morning;
    bought_.clear();
    while (true) {
        if (screen_.QuitRequested() || screen_.frame() - start > kDayFrameLimit) {
            std::cerr << "autoplay: no way on from the scene \"" << screen_.Scene() << "\" on day "
                      << row.day << "\n";
            return false;
        }
        const std::string scene = screen_.Scene();
        if (!startMoney_ && scene != "StartGame") startMoney_ = screen_.Record().value("money", 0);
        if (scene == "WorkPlace") {
            Add(StallEvening(screen_, style_, dice_).Play(), row);
            phase = Phase::Night;
        } else if (scene == "Market") {
            Shop(row);
            phase = Phase::Dishes;
        } else if (scene == "StartGame") {
            OpenGame();
        } else if (scene == "StoryBackground" || scene == "GameIntroduction") {
            ReadStory(scene);
        } else if (scene == "Home" && phase == Phase::Morning) {
            Morning(row, phase);
        } else if (scene == "Home" && phase == Phase::Dishes) {
            if (!bought_.empty()) home.PrepareDishes(bought_, larder_);
            if (auto refusal = home.LeaveForStall()) row.stallShut = *refusal;
            phase = Phase::Night;
        } else if (scene == "Home") {
            const NightRest rest = home.Rest();
            row.fixedCost = rest.fixedCost;
            row.thrownAway = rest.thrownAway;
            break;
        } else {
            screen_.Frames(30);
        }
    }
    const OrderedJson record = screen_.Record();
    row.money = record.value("money", 0);
    if (const auto history = record.find("dayHistory");
        history != record.end() && history->is_array() && !history->empty())
        row.history = history->back();
    row.goodRate = goodRate_;
    return true;
}

void DayPlayer::OpenGame() {
    screen_.Frames(kMenuIntroFrames);
    // A game already begun in this folder is played on, never wiped by a new one.
    if (!screen_.Click("continueGame")) screen_.Click("startGame");
    screen_.Frames(2);
}

void DayPlayer::ReadStory(const std::string& story) {
    // One press a line, and one more to leave.
    for (int line = 0; line < kMostStoryLines && screen_.Scene() == story; ++line) {
        screen_.Click("DialogueManager");
        screen_.Frames(2);
    }
}

void DayPlayer::Morning(DayRow& row, Phase& phase) {
    row.date = screen_.Date();
    HomeVisit home(screen_);
    const bool secondWeek = row.day >= kSecondWeek;
    if (secondWeek) home.HandInTasks();
    home.UsePhone(secondWeek, kShoppingReserve);
    // Too tired for the market: the stall with what there is.
    if (!home.LeaveForMarket()) phase = Phase::Dishes;
}

void DayPlayer::Shop(DayRow& row) {
    MarketVisit market(screen_);
    bought_ = market.Shop(SuppliesIn(screen_.Record()), larder_);
    const bool firstVisit = offered_.empty();
    for (const ShelfTag& tag : market.shelf()) {
        row.forecastLow += tag.forecastLow;
        row.forecastHigh += tag.forecastHigh;
    }
    for (const ShelfTag& tag : market.shelf())
        if (offered_.insert(tag.good).second && !firstVisit) row.newGoods.push_back(tag.good);
}

void DayPlayer::Add(const EveningTally& evening, DayRow& row) {
    row.served += evening.served;
    row.perfect += evening.perfect;
    row.success += evening.success;
    row.faults += evening.faults;
    if (evening.goodRate) goodRate_ = *evening.goodRate;
    larder_.LearnEvening(evening.end, evening.served, evening.coalAdded);
    for (const auto& [food, sales] : evening.dishes) {
        larder_.LearnDish(food, sales.wanted, sales.left);
        row.asked += sales.wanted;
    }
}

}  // namespace autoplay
