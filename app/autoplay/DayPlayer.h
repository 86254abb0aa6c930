#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/autoplay/DayReport.h"
#include "app/autoplay/Larder.h"
#include "app/autoplay/Style.h"

namespace autoplay {

class Screen;
struct EveningTally;

// One game day as a player lives it, scene by scene: the morning at home (tasks and phone
// from the second week), the market, the dishes, the stall, and the rest that ends the day.
class DayPlayer {
  public:
    DayPlayer(Screen& screen, Style style, std::uint64_t seed);
    // Plays the day into `row`; false when the bot found no way on.
    bool Play(DayRow& row);
    // The money when the bot first saw a game (after the menu).
    int startMoney() const { return startMoney_.value_or(0); }

  private:
    enum class Phase { Morning, Dishes, Night };

    void OpenGame();
    void ReadStory(const std::string& story);
    void Morning(DayRow& row, Phase& phase);
    void Shop(DayRow& row);
    void Add(const EveningTally& evening, DayRow& row);

    Screen& screen_;
    Style style_;
    Dice dice_;
    Larder larder_;
    std::map<std::string, int> bought_;  // this morning, units by good
    std::set<std::string> offered_;      // every good the market has shown
    int goodRate_ = 0;
    std::optional<int> startMoney_;
};

}  // namespace autoplay
