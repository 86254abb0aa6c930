#pragma once

#include <cstdint>
#include <map>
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

  private:
    enum class Phase { Morning, Dishes, Night };

    void Morning(const DayRow& row, Phase& phase);
    void Shop();
    void Add(const EveningTally& evening, DayRow& row);

    Screen& screen_;
    Style style_;
    Dice dice_;
    Larder larder_;
    std::map<std::string, int> bought_;  // this morning, units by good
    int goodRate_ = 0;
};

}  // namespace autoplay
