#include "app/autoplay/Autoplay.h"

#include <iostream>

#include "app/autoplay/DayReport.h"
#include "app/autoplay/HomeVisit.h"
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

class DayPlayer {
  public:
    DayPlayer(Screen& screen, Style style, std::uint64_t seed)
        : screen_(screen), style_(style), dice_(seed) {}

    // Plays one day; false when the bot found no way on.
    bool Play(DayRow& row) {
        row.date = screen_.Date();
        const long long start = screen_.frame();
        HomeVisit home(screen_);
        bool triedStall = false;
        while (true) {
            if (screen_.QuitRequested() || screen_.frame() - start > kDayFrameLimit) {
                std::cerr << "autoplay: no way on from the scene \"" << screen_.Scene()
                          << "\" on day " << row.day << "\n";
                return false;
            }
            const std::string scene = screen_.Scene();
            if (scene == "WorkPlace") {
                Add(StallEvening(screen_, style_, dice_).Play(), row);
                triedStall = true;
            } else if (scene == "Home" && !triedStall) {
                triedStall = true;
                const bool secondWeek = row.day >= kSecondWeek;
                if (secondWeek) home.HandInTasks();
                home.UsePhone(secondWeek, kShoppingReserve);
                if (auto refusal = home.LeaveForStall()) row.stallShut = *refusal;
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
        row.goodRate = goodRate_;
        return true;
    }

  private:
    void Add(const EveningTally& evening, DayRow& row) {
        row.served += evening.served;
        row.perfect += evening.perfect;
        row.success += evening.success;
        row.faults += evening.faults;
        if (evening.goodRate) goodRate_ = *evening.goodRate;
    }

    Screen& screen_;
    Style style_;
    Dice dice_;
    int goodRate_ = 0;
};

}  // namespace

int RunAutoplay(const AutoplayOptions& options, engine::ScriptRunner& automation, std::ostream& out,
                bool terminal) {
    Screen screen(automation);
    DayReport report(out, terminal, options.days, options.reportFile);
    DayPlayer player(screen, options.style, options.seed);
    screen.Frames(1);
    const int startMoney = screen.Record().value("money", 0);
    int status = 0;
    for (int day = 1; day <= options.days && status == 0; ++day) {
        DayRow row;
        row.day = day;
        if (!player.Play(row)) status = 1;
        if (!report.Add(row)) {
            std::cerr << "autoplay: cannot write the report " << options.reportFile << "\n";
            status = 1;
        }
    }
    report.Finish(startMoney, NameOf(options.style));
    return status;
}

}  // namespace autoplay
