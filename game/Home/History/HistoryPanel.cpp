/*
 * Shows the player's past days as a money chart, a service chart or a table of dishes, over the
 * last 7 days, the last 30 or the whole history. The range and view buttons and Show go through
 * Choose, which stores the selection, tints the buttons and calls Refresh. Refresh copies the
 * matching entries into `shown_`, makes the chosen chart visible and redraws it. In the two charts
 * slot i stands for `shown_[i]`, and this is how Pick finds the day to describe after a tap.
 * Entries with `days` above 0 are folded months and are labelled as months.
 */
#include "game/Home/History/HistoryPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/Player/DayHistory.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Home/History/HistoryChart.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;

// Dark enough on the cream card for text (4.5:1 and more).
constexpr Color kInk = Color::FromBytes(0x3a, 0x24, 0x16);
constexpr Color kInkSoft = Color::FromBytes(0x6a, 0x4a, 0x32);
constexpr Color kMoneyLine = Color::FromBytes(0x2d, 0x5f, 0x8f);
constexpr Color kGain = Color::FromBytes(0x2f, 0x6b, 0x3a);
constexpr Color kLoss = Color::FromBytes(0xa8, 0x28, 0x1f);
constexpr Color kServed = Color::FromBytes(0x8a, 0x5a, 0x34);
constexpr Color kGood = Color::FromBytes(0x2f, 0x6b, 0x3a);
constexpr Color kRule = Color::FromBytes(0x7a, 0x5a, 0x40, 0x80);
constexpr Color kButtonChosen = Color::FromBytes(0x5a, 0x35, 0x20);
constexpr Color kButtonFree = Color::FromBytes(0xff, 0xff, 0xff);

constexpr int kTextSize = 32;
constexpr float kAxisWidth = 150.0f;  // the labels beside the chart
constexpr float kDateRow = 48.0f;
// Serves both as the least width of a date's box and as the spacing DateAxis keeps between dates.
constexpr float kDateWidth = 150.0f;
constexpr float kLegendRow = 44.0f;

// The axis' rounded top: 1, 2 or 5 times a power of ten at or above `value`.
std::int64_t NiceTop(std::int64_t value) {
    // Candidates rise as 1, 2, 5, 10, 20, 50 and so on, so the first that fits is the smallest:
    // 340 gives 500. Values of 1 or less give 1, so the result can be divided by.
    std::int64_t step = 1;
    while (true) {
        for (const std::int64_t m : {1, 2, 5})
            if (m * step >= value) return m * step;
        step *= 10;
    }
}

std::string DateOf(const DayEntry& entry) {
    // The date is packed as year x 10000 + month x 100 + day: a value ending in 0315 has month 3
    // and day 15.
    const int month = entry.date / 100 % 100;
    return entry.days > 0 ? fmt::format("{}月", month)
                          : fmt::format("{}/{}", month, entry.date % 100);
}

int Percent(int part, int whole) {
    // Truncated, so 7 of 8 is 87. The product is taken in 64 bits because part x 100 can pass the
    // int range.
    return whole > 0 ? static_cast<int>(std::int64_t(part) * 100 / whole) : 0;
}

// Zero gets no sign, and a negative number brings its own minus.
std::string Signed(int value) {
    return value > 0 ? fmt::format("+{}", value) : fmt::format("{}", value);
}

std::string DetailOf(const DayEntry& e) {
    const int year = e.date / 10000, month = e.date / 100 % 100;
    // A folded month names its year, month and number of days; a single day gives its date and its
    // running day number instead.
    const std::string when = e.days > 0
                                 ? fmt::format("{}年{}月（{}天）", year, month, e.days)
                                 : fmt::format("{}月{}日 第{}天", month, e.date % 100, e.day);
    return fmt::format(
        "{}  收盘 ¥{}  盈亏 {}\n"
        "收入 ¥{}  进货 ¥{}  固定开销 ¥{}  其他 {}  过期 ¥{}\n"
        "服务 {} 单  完美 {}  未付 {}  评价 {}（好评 {}）",
        when, e.money, Signed(day_history::Profit(e)), e.sales, e.bought, e.fixed, Signed(e.other),
        e.waste, e.served, e.perfect, e.noPay, e.reviews, e.good);
}

void Tint(engine::Button* button, bool chosen) {
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
        image->color = chosen ? kButtonChosen : kButtonFree;
}

// A value of an axis beside the chart at height `y`, on its left or its right.
void AxisLabel(HistoryChart& chart, const std::string& text, float y, bool left) {
    // On the left the box starts at -158 and is 150 wide, so right-aligned text ends 8 units
    // before the chart. Taking half the row height from `y` centres the label on the value it
    // marks.
    chart.Label(
        "axisLabel", text,
        {left ? -kAxisWidth - 8 : chart.Width() + 8, y - kLegendRow / 2, kAxisWidth, kLegendRow},
        kTextSize, kInkSoft, left ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
}

// The chart's frame: the left axis and the line its bars stand on.
void Axes(HistoryChart& chart, float baseline) {
    // The rule is 2 thick and centred on the baseline, hence the shift by 1.
    chart.Box("axis", {0, baseline - 1, chart.Width(), 2}, kRule);
    chart.Box("axis", {0, 0, 2, chart.Height()}, kRule);
}

// The legend above the chart: its entries spread over the width, the first at the left and
// the last at the right.
void Legend(HistoryChart& chart, const std::vector<std::pair<const char*, Color>>& entries) {
    const float share = chart.Width() / static_cast<float>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The first entry is tested before the last, so a lone entry would stand at the left.
        const TextAnchor alignment = i == 0                    ? TextAnchor::MiddleLeft
                                     : i + 1 == entries.size() ? TextAnchor::MiddleRight
                                                               : TextAnchor::MiddleCenter;
        chart.Label("legend", entries[i].first,
                    {share * static_cast<float>(i), chart.Height() + 4, share, kLegendRow},
                    kTextSize, entries[i].second, alignment);
    }
}

constexpr const char* kPickHint = "点图上的某一天，看那天的明细";

}  // namespace

// Range buttons pass the current view along and view buttons the current range, so changing one
// keeps the other. A range of 0 means the whole history. The dish table gets no onPick, so tapping
// it does nothing.
void HistoryPanel::Awake() {
    range7Button->onClick.AddListener([this] { Choose(7, view_); });
    range30Button->onClick.AddListener([this] { Choose(30, view_); });
    rangeAllButton->onClick.AddListener([this] { Choose(0, view_); });
    moneyButton->onClick.AddListener([this] { Choose(days_, View::Money); });
    serviceButton->onClick.AddListener([this] { Choose(days_, View::Service); });
    dishButton->onClick.AddListener([this] { Choose(days_, View::Dishes); });
    closeButton->onClick.AddListener([this] { gameObject()->SetActive(false); });
    moneyChart->onPick = [this](int slot) { Pick(*moneyChart, slot); };
    serviceChart->onPick = [this](int slot) { Pick(*serviceChart, slot); };
}

// Opening the panel drops the earlier selection and starts with seven days of money.
void HistoryPanel::Show() {
    gameObject()->SetActive(true);
    Choose(7, View::Money);
}

std::vector<DayEntry> HistoryPanel::Shown() const {
    const UserDataManager* store = RequireService<UserDataManager>();
    // Without the store the list is empty, which Refresh shows in the same way as a history with
    // no days.
    if (!store) return {};
    const std::vector<DayEntry>& all = store->History();
    // The whole history is the one range that includes folded months.
    if (days_ == 0) return all;
    // The last days, never a folded month.
    std::vector<DayEntry> days;
    // Walks back from the newest entry and stops at the first folded month or once `days_` entries
    // are collected. With two folded months followed by 12 single days, a range of 30 gives those
    // 12.
    for (auto it = all.rbegin();
         it != all.rend() && it->days == 0 && static_cast<int>(days.size()) < days_; ++it)
        days.push_back(*it);
    // Collected newest first, but the charts run from the oldest day at the left.
    std::reverse(days.begin(), days.end());
    return days;
}

void HistoryPanel::Choose(int days, View view) {
    // Both values must be stored before Refresh, which reads them to choose the entries and the
    // chart.
    days_ = days;
    view_ = view;
    Tint(range7Button, days == 7);
    Tint(range30Button, days == 30);
    Tint(rangeAllButton, days == 0);
    Tint(moneyButton, view == View::Money);
    Tint(serviceButton, view == View::Service);
    Tint(dishButton, view == View::Dishes);
    Refresh();
}

void HistoryPanel::Refresh() {
    // Kept as a copy so that Pick reads the same entries the chart was drawn from, even if the
    // history has grown since.
    shown_ = Shown();
    const bool empty = shown_.empty();
    emptyText->gameObject()->SetActive(empty);
    // Visibility is settled before anything is drawn. At most one of the three charts is active,
    // and none when there is nothing to show.
    moneyChart->gameObject()->SetActive(!empty && view_ == View::Money);
    serviceChart->gameObject()->SetActive(!empty && view_ == View::Service);
    dishTable->gameObject()->SetActive(!empty && view_ == View::Dishes);
    dayDetail->gameObject()->SetActive(!empty);
    // The drawing methods below can count on at least one entry.
    if (empty) return;
    switch (view_) {
        case View::Money:
            DrawMoney(shown_);
            break;
        case View::Service:
            DrawService(shown_);
            break;
        case View::Dishes:
            DrawDishes(shown_);
            break;
    }
}

// Needs the slot count set by Begin. In a chart 900 wide with 30 days a slot is 30 wide, so the
// step is 150 / 30 = 5 and the dates stand at slots 29, 24, 19 and so on down to 4.
void HistoryPanel::DateAxis(HistoryChart& chart, const std::vector<DayEntry>& entries) {
    const int count = static_cast<int>(entries.size());
    // As many dates as stand apart, the last day's always among them.
    const int step = std::max(1, static_cast<int>(std::ceil(kDateWidth / chart.SlotWidth())));
    // A date may be wider than its slot, so its box is at least kDateWidth and stays centred on
    // the day.
    const float width = std::max(chart.SlotWidth(), kDateWidth);
    for (int i = count - 1; i >= 0; i -= step)
        chart.Label("date", DateOf(entries[i]),
                    {chart.SlotCentre(i) - width / 2, -kDateRow - 4, width, kDateRow}, kTextSize,
                    kInkSoft, TextAnchor::MiddleCenter);
}

void HistoryPanel::DrawMoney(const std::vector<DayEntry>& entries) {
    HistoryChart& chart = *moneyChart;
    const int count = static_cast<int>(entries.size());
    chart.Begin(count);
    const float height = chart.Height();
    // Starting at 1 keeps both scales above zero when every day has no money and no profit.
    std::int64_t most = 1, swing = 1;
    for (const DayEntry& e : entries) {
        most = std::max<std::int64_t>(most, e.money);
        // The size of the largest gain or loss sets one scale for both directions, so equal
        // amounts give bars of equal length.
        swing = std::max<std::int64_t>(swing, std::llabs(std::int64_t(day_history::Profit(e))));
    }
    most = NiceTop(most);
    swing = NiceTop(swing);
    // Money on the left axis from 0; the profit's bars about the middle line on the right.
    const float middle = height / 2;
    Axes(chart, middle);
    std::vector<engine::Vector2> line;
    for (int i = 0; i < count; ++i) {
        const int profit = day_history::Profit(entries[i]);
        // With height 400, middle 200 and swing 500, a loss of 250 gives a bar from 200 down to
        // 100. A profit of exactly 0 takes the gain colour.
        chart.Bar("bar", i, middle, middle + float(profit) / float(swing) * middle,
                  profit >= 0 ? kGain : kLoss);
        // Debt is drawn at the bottom, since the left axis starts at 0; the exact amount still
        // appears in the day's detail.
        const float y = float(std::max(0, entries[i].money)) / float(most) * height;
        line.push_back({chart.SlotCentre(i), y});
    }
    // Passed as a copy because the dots below still need the points. They come after the line so
    // that they lie over it.
    chart.Line("moneyLine", line, kMoneyLine, 5);
    for (const engine::Vector2& at : line)
        chart.Dot("point", at, kMoneyLine, 14);
    AxisLabel(chart, "¥0", 0, true);
    AxisLabel(chart, fmt::format("¥{}", most), height, true);
    // The right axis runs from -swing at the bottom through 0 in the middle to +swing at the top,
    // matching the bars; the left one belongs to the money line.
    AxisLabel(chart, fmt::format("+{}", swing), height, false);
    AxisLabel(chart, "0", middle, false);
    AxisLabel(chart, fmt::format("-{}", swing), 0, false);
    Legend(chart, {{"— 每天收盘的钱（元）", kMoneyLine}, {"■ 当天盈亏：赚为绿，亏为红", kGain}});
    DateAxis(chart, entries);
    dayDetail->text = kPickHint;
}

void HistoryPanel::DrawService(const std::vector<DayEntry>& entries) {
    HistoryChart& chart = *serviceChart;
    const int count = static_cast<int>(entries.size());
    chart.Begin(count);
    const float height = chart.Height();
    std::int64_t most = 1;
    for (const DayEntry& e : entries)
        most = std::max<std::int64_t>(most, e.served);
    most = NiceTop(most);
    // A baseline of 1 puts the 2-unit rule between 0 and 2, just inside the chart's bottom edge.
    Axes(chart, 1);
    std::vector<engine::Vector2> perfect, good;
    for (int i = 0; i < count; ++i) {
        const DayEntry& e = entries[i];
        // Bars are scaled to `most`, while both rates use the full height as 100%, so a bar and a
        // rate at the same height aren't the same quantity.
        const float top = float(e.served) / float(most) * height;
        chart.Bar("bar", i, 0, top, kServed);
        // A rate of a day without serves or reviews is no point of its line.
        if (e.served > 0)
            perfect.push_back(
                {chart.SlotCentre(i), Percent(e.perfect, e.served) / 100.0f * height});
        // Reviews are tested apart from serves, so the two lists can differ in length and their
        // indexes aren't day numbers. Each point takes its x from its own slot.
        if (e.reviews > 0)
            good.push_back({chart.SlotCentre(i), Percent(e.good, e.reviews) / 100.0f * height});
    }
    chart.Line("perfectLine", perfect, kMoneyLine, 5);
    chart.Line("goodLine", good, kGood, 5);
    AxisLabel(chart, "0单", 0, true);
    AxisLabel(chart, fmt::format("{}单", most), height, true);
    AxisLabel(chart, "0%", 0, false);
    AxisLabel(chart, "100%", height, false);
    Legend(chart, {{"■ 服务单数", kServed}, {"— 完美率", kMoneyLine}, {"— 好评率", kGood}});
    DateAxis(chart, entries);
    dayDetail->text = kPickHint;
}

void HistoryPanel::DrawDishes(const std::vector<DayEntry>& entries) {
    HistoryChart& table = *dishTable;
    // No slots are needed, as the table places everything in plain units. Begin still has to run,
    // to clear the old rows and make the container for the new ones.
    table.Begin(0);
    // The entries are first added up into one total, so a dish sold on several days gets a single
    // row.
    std::vector<FoodSales> foods = day_history::FoodsOf(day_history::Total(entries));
    // Most skewers first; dishes that sold equally keep the order FoodsOf gave them.
    std::stable_sort(foods.begin(), foods.end(),
                     [](const FoodSales& a, const FoodSales& b) { return a.skewers > b.skewers; });
    const float width = table.Width(), height = table.Height();
    const float row = 64.0f;
    std::int64_t most = 1;
    for (const FoodSales& food : foods)
        most = std::max<std::int64_t>(most, food.skewers);
    table.Label("heading", "菜品", {0, height - row, 300, row}, kTextSize, kInkSoft,
                TextAnchor::MiddleLeft);
    table.Label("heading", "卖出", {300, height - row, 200, row}, kTextSize, kInkSoft,
                TextAnchor::MiddleRight);
    table.Label("heading", "收入", {520, height - row, 220, row}, kTextSize, kInkSoft,
                TextAnchor::MiddleRight);
    // The catalogue supplies nothing but names here, so the table is drawn without it and unknown
    // dishes appear as "?".
    const FoodManager* known = FindService<FoodManager>();
    for (std::size_t i = 0; i < foods.size(); ++i) {
        const FoodSales& food = foods[i];
        const FoodItemPtr item = known ? known->GetFoodItem(food.food) : nullptr;
        // Counting from the top, the heading takes the first row, hence i + 2: in a table 600 high
        // the heading starts at 536 and the first dish at 472.
        const float y = height - row * float(i + 2);
        table.Label("dishName", item ? item->foodName : "?", {0, y, 300, row}, kTextSize, kInk,
                    TextAnchor::MiddleLeft);
        table.Label("dishSkewers", fmt::format("{} 串", food.skewers), {300, y, 200, row},
                    kTextSize, kInk, TextAnchor::MiddleRight);
        table.Label("dishIncome", fmt::format("¥{}", food.income), {520, y, 220, row}, kTextSize,
                    kInk, TextAnchor::MiddleRight);
        // The income column ends at 740, and bars start at 780 after a gap. The best seller fills
        // the remaining room, one that sold half as much fills half of it, and none is shorter
        // than 4 units.
        const float room = width - 780;
        table.Box("dishBar",
                  {780, y + 14, std::max(4.0f, float(food.skewers) / float(most) * room), row - 28},
                  kGain);
    }
    // The message takes the place of the first dish row, under headings that stay.
    if (foods.empty())
        table.Label("dishName", "这段时间还没有卖出过菜", {0, height - 2 * row, width, row},
                    kTextSize, kInk, TextAnchor::MiddleLeft);
    dayDetail->text = days_ == 0 ? "全部日子里，卖得最多的菜在前"
                                 : fmt::format("近{}天里，卖得最多的菜在前", days_);
}

// The bounds check protects the lookup in `shown_`. The detail replaces the hint until the next
// redraw, which also clears the mark.
void HistoryPanel::Pick(HistoryChart& chart, int slot) {
    if (slot < 0 || slot >= static_cast<int>(shown_.size())) return;
    chart.Mark(slot);
    dayDetail->text = DetailOf(shown_[slot]);
}

}  // namespace game
