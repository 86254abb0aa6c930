#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace autoplay {

// One played day as the bot saw it at the day's end.
struct DayRow {
    int day = 0;
    std::string date;  // the morning's date, 2026-05-22
    int money = 0;     // whole yuan at the day's end
    int served = 0;
    int perfect = 0;
    int success = 0;
    int faults = 0;
    int goodRate = 0;    // percent of good reviews
    int thrownAway = 0;  // servings and goods units that expired at the rest
    int fixedCost = 0;
    int asked = 0;  // skewers the evening's customers asked for, served or refused
    // The market's guesses of tonight's skewers, summed over the foods' tags; 0 without any.
    int forecastLow = 0;
    int forecastHigh = 0;
    // The day's entry of the record's history (`dayHistory`), as the game's panel shows it.
    engine::OrderedJson history = engine::OrderedJson::object();
    std::string stallShut;              // why the home kept the player from the stall, when it did
    std::vector<std::string> newGoods;  // first offered at the market today
};

std::string CsvHeader();
std::string CsvLine(const DayRow& row);
std::string DayLine(const DayRow& row);
// "[#####-----]  5/10 days" in `width` cells.
std::string ProgressBar(int done, int total, int width);
std::string Summary(const std::vector<DayRow>& days, int startMoney, const char* style);

// Prints a line a day (with a progress bar below it on a terminal), keeps the CSV file up to
// date after every day, and the summary at the end.
class DayReport {
  public:
    DayReport(std::ostream& out, bool terminal, int totalDays, std::string csvPath);
    // False when the CSV file could not be written.
    bool Add(const DayRow& row);
    void Finish(int startMoney, const char* style);
    const std::vector<DayRow>& days() const { return days_; }

  private:
    void DrawBar();
    void EraseBar();

    std::ostream& out_;
    bool terminal_;
    int totalDays_;
    std::string csvPath_;
    std::vector<DayRow> days_;
};

}  // namespace autoplay
