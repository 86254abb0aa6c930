/*
 * Turns played days into text: a console line and progress bar, a CSV table and a closing summary.
 * The free functions build strings from their arguments alone, while DayReport keeps the rows and
 * decides when they are written. Each Add stores a row, prints it and rewrites the CSV from the
 * stored rows; Finish sums those rows up, so it belongs after the last Add.
 */
#include "app/autoplay/DayReport.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/data/AtomicFile.h"

namespace autoplay {

namespace {

constexpr int kBarCells = 30;

// The columns from the history entry: their names and the entry's keys (a key left out is 0).
constexpr std::pair<const char*, const char*> kHistoryColumns[] = {
    {"day_money", "m"}, {"sales", "s"},       {"purchases", "b"},      {"day_fixed_cost", "f"},
    {"other", "o"},     {"waste_value", "w"}, {"orders_served", "sv"}, {"perfect_serves", "p"},
    {"no_pay", "np"},   {"reviews", "r"},     {"good_reviews", "g"},
};

// The per-food sales, "food:skewers:income" by FoodType, apart by spaces.
std::string FoodColumn(const engine::OrderedJson& history) {
    std::vector<int> foods;
    // A value that is not an integer becomes 0 instead of being skipped, so later numbers keep
    // their place in the groups of three.
    for (const engine::OrderedJson& n : history.value("fd", engine::OrderedJson::array()))
        foods.push_back(n.is_number_integer() ? n.get<int>() : 0);
    std::vector<std::string> lines;
    // An incomplete last group is dropped: 7 numbers give two groups, since 6 + 3 exceeds 7.
    for (std::size_t i = 0; i + 3 <= foods.size(); i += 3)
        lines.push_back(fmt::format("{}:{}:{}", foods[i], foods[i + 1], foods[i + 2]));
    return fmt::format("{}", fmt::join(lines, " "));
}

}  // namespace

std::string CsvHeader() {
    std::string header =
        "day,date,money,served,perfect,success,faults,good_rate,thrown_away,fixed_cost,asked,"
        "forecast_low,forecast_high";
    // CsvLine walks the same table, which keeps names and values aligned; the fixed columns before
    // it must be kept in step by hand.
    for (const auto& [column, key] : kHistoryColumns)
        header += fmt::format(",{}", column);
    return header + ",foods";
}

std::string CsvLine(const DayRow& r) {
    std::string line =
        fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{}", r.day, r.date, r.money, r.served,
                    r.perfect, r.success, r.faults, r.goodRate, r.thrownAway, r.fixedCost, r.asked,
                    r.forecastLow, r.forecastHigh);
    for (const auto& [column, key] : kHistoryColumns) {
        // A day without a history entry holds an empty object, so these columns become 0 and the
        // line keeps its column count.
        const auto value = r.history.find(key);
        line += fmt::format(
            ",{}", value != r.history.end() && value->is_number_integer() ? value->get<int>() : 0);
    }
    return line + "," + FoodColumn(r.history);
}

std::string DayLine(const DayRow& r) {
    std::string line = fmt::format(
        "day {:>3}  {}  money {:>7}  served {:>3} (perfect {:>3} / success {:>3} / faults "
        "{:>3})  good {:>3}%  thrown away {:>3}  fixed cost {:>3}",
        r.day, r.date, r.money, r.served, r.perfect, r.success, r.faults, r.goodRate, r.thrownAway,
        r.fixedCost);
    if (!r.newGoods.empty())
        line += fmt::format("  new at the market: {}", fmt::join(r.newGoods, " "));
    if (!r.stallShut.empty()) line += "  stall shut: " + r.stallShut;
    return line;
}

std::string ProgressBar(int done, int total, int width) {
    // 5 of 10 days in 30 cells fill 5 * 30 / 10 = 15. The cap matters because a count past the
    // total would make `width - filled` negative, which turns into a huge string length. A total
    // of 0 draws a full bar.
    const int filled = total > 0 ? std::min(width, done * width / total) : width;
    return fmt::format("[{}{}] {}/{} days", std::string(filled, '#'),
                       std::string(width - filled, '-'), done, total);
}

std::string Summary(const std::vector<DayRow>& days, int startMoney, const char* style) {
    DayRow all;
    int shut = 0;
    std::string unlocked;
    for (const DayRow& d : days) {
        all.served += d.served;
        all.perfect += d.perfect;
        all.success += d.success;
        all.faults += d.faults;
        all.thrownAway += d.thrownAway;
        all.fixedCost += d.fixedCost;
        shut += d.stallShut.empty() ? 0 : 1;
        for (const std::string& good : d.newGoods)
            unlocked += fmt::format(" {} (day {})", good, d.day);
    }
    // Money and the good-review rate are standings, not daily amounts, so both come from the last
    // day instead of being added up.
    const int endMoney = days.empty() ? startMoney : days.back().money;
    return fmt::format(
        "{} player, {} days: money {} -> {} ({:+}); served {} (perfect {}, success {}, faults "
        "{}); good-review rate {}%; thrown away {}; fixed cost {}; days the stall stayed shut {}; "
        "new at the market:{}",
        style, days.size(), startMoney, endMoney, endMoney - startMoney, all.served, all.perfect,
        all.success, all.faults, days.empty() ? 0 : days.back().goodRate, all.thrownAway,
        all.fixedCost, shut, unlocked.empty() ? " none" : unlocked);
}

DayReport::DayReport(std::ostream& out, bool terminal, int totalDays, std::string csvPath)
    : out_(out), terminal_(terminal), totalDays_(totalDays), csvPath_(std::move(csvPath)) {
    DrawBar();
}

bool DayReport::Add(const DayRow& row) {
    // Stored first, so that the redrawn bar counts this day and the CSV includes it.
    days_.push_back(row);
    EraseBar();
    out_ << DayLine(row) << '\n';
    DrawBar();
    out_ << std::flush;
    if (csvPath_.empty()) return true;
    // The file is rebuilt whole from the kept rows, so it is complete up to this day even if the
    // run stops early.
    std::string csv = CsvHeader() + '\n';
    for (const DayRow& day : days_)
        csv += CsvLine(day) + '\n';
    return engine::WriteFileAtomically(csvPath_, csv);
}

void DayReport::Finish(int startMoney, const char* style) {
    EraseBar();
    out_ << Summary(days_, startMoney, style) << '\n' << std::flush;
}

void DayReport::DrawBar() {
    if (terminal_)
        out_ << ProgressBar(static_cast<int>(days_.size()), totalDays_, kBarCells) << std::flush;
}

void DayReport::EraseBar() {
    // Back to the line's start and clear it, so the day's line takes the bar's place.
    if (terminal_) out_ << "\r\x1b[K";
}

}  // namespace autoplay
