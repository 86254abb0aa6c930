// The player bot, run as `nightgrill --headless --autoplay DAYS`, from a prepared evening.
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;

// The save is JSON within JSON: USER_DATA is a string that has to be parsed a second time. A
// missing file, a missing key or text that does not parse gives a null value instead of a test
// failure.
OrderedJson ReadRecord(const std::string& folder) {
    const auto prefs =
        engine::ParseJsonLimited(engine::ReadWholeFile(folder + "/prefs.json").value_or("{}"));
    if (!prefs || !prefs->contains("USER_DATA")) return {};
    return engine::ParseJsonLimited((*prefs)["USER_DATA"].get<std::string>())
        .value_or(OrderedJson());
}

// The prepared evening with one dish only, the chicken wings the cook book knows.
void PrepareWingsEvening(const std::string& folder) {
    auto record = engine::ParseJsonLimited(
        engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json").value_or(""));
    ASSERT_TRUE(record);
    OrderedJson wings;
    // The whole lot is copied so that its other fields stay as the prepared evening has them; only
    // the count is changed below.
    for (const OrderedJson& lot : (*record)["foodItemCounts"])
        if (lot["foodName"] == "鸡翅") wings = lot;
    wings["count"] = 100;
    (*record)["foodItemCounts"] = OrderedJson::array({wings});
    // The record is dumped once to become the USER_DATA string and again as part of the file, the
    // shape ReadRecord unpacks.
    ASSERT_TRUE(engine::WriteFileAtomically(folder + "/prefs.json",
                                            OrderedJson{{"USER_DATA", record->dump()}}.dump()));
}

// Splits at each comma and knows no quoting, which is enough as long as the report writes no comma
// inside a cell.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        // getline gives no field after a trailing comma: "a,b," yields two cells and this adds the
        // third. Without it a day with an empty foods cell would be one cell shorter than the
        // header.
        if (!line.empty() && line.back() == ',') cells.emplace_back();  // an empty last cell
        rows.push_back(cells);
    }
    return rows;
}

// The columns the bot's report had before the history's were added after them.
constexpr std::size_t kBotColumns = 13;

// The figures of one day's report row. PlayEvening fills them by position, so the order of the
// fields matters.
struct Evening {
    int money = 0, served = 0, perfect = 0, faults = 0;
};

// Both styles start from the same prepared save and the same seed, so the style is the only option
// that differs between two evenings.
Evening PlayEvening(const char* style) {
    e2e::DataFolder folder;
    PrepareWingsEvening(folder.path);
    const std::string report = folder.path + "/days.csv";
    const e2e::Output run =
        e2e::RunNightgrill(folder.path, {"--headless", "--seed", "3", "--scene", "WorkPlace",
                                         "--autoplay", "1", "--style", style, "--report", report});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("day   1  2026-05-22"), std::string::npos) << run.out;

    const auto rows = CsvRows(engine::ReadWholeFile(report).value_or(""));
    EXPECT_EQ(rows.size(), 2u);
    // ASSERT macros cannot be used in a function that returns a value, so the checks that guard
    // the indexing below are repeated as plain returns. The zeros returned then fail the caller's
    // checks as well.
    if (rows.size() != 2u) return {};
    // The bot's own columns as they always were, then the day's entry of the record's history.
    const std::vector<std::string> botColumns = {
        "day",     "date",         "money",        "served",      "perfect",
        "success", "faults",       "good_rate",    "thrown_away", "fixed_cost",
        "asked",   "forecast_low", "forecast_high"};
    EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + kBotColumns), botColumns);
    EXPECT_EQ(rows[0][kBotColumns], "day_money");
    // Seventh of the history's columns, after day_money, sales, purchases, day_fixed_cost, other
    // and waste_value.
    EXPECT_EQ(rows[0][kBotColumns + 6], "orders_served");
    const std::vector<std::string>& day = rows[1];
    EXPECT_EQ(day.size(), rows[0].size());
    if (day.size() <= kBotColumns + 6) return {};
    EXPECT_EQ(day[0], "1");
    // What the bot saw and what the history kept are one account of the day.
    EXPECT_EQ(day[kBotColumns], day[2]);
    EXPECT_EQ(day[kBotColumns + 6], day[3]);
    EXPECT_EQ(day[1], "2026-05-22");
    // Columns 2, 3, 4 and 6: money, served, perfect and faults. Column 5, success, is skipped.
    const Evening evening{std::stoi(day[2]), std::stoi(day[3]), std::stoi(day[4]),
                          std::stoi(day[6])};
    // The money reported is the money saved.
    EXPECT_EQ(ReadRecord(folder.path).value("money", -1), evening.money);
    return evening;
}

TEST(Autoplay, ACarefulEveningEarnsAndACarelessOneEarnsLess) {
    const Evening careful = PlayEvening("careful");
    EXPECT_GE(careful.served, 5);
    // At most one of the orders served may be less than perfect.
    EXPECT_GE(careful.perfect, careful.served - 1);
    EXPECT_GT(careful.money, 2000);

    const Evening careless = PlayEvening("careless");
    EXPECT_GE(careless.served, 5);
    // Integer division: with 5 served, 2 faults are enough.
    EXPECT_GE(careless.faults, careless.served / 2);
    EXPECT_LT(careless.money, careful.money);
}

// A new game's first evenings: the market's "今晚约" guess, which the bot buys by, holds what
// its customers then ask for, whatever the seed draws.
TEST(Autoplay, TheMarketsGuessHoldsTheSkewersAskedForOnTenSeeds) {
    constexpr int kSeeds = 10;
    constexpr const char* kDays = "2";
    std::vector<e2e::DataFolder> folders(kSeeds);
    // Declared after the folders so that it is destroyed first. The destructor of a future from
    // std::async waits for its task, so when an ASSERT below returns early, the remaining games
    // end before their folders go.
    std::vector<std::future<e2e::Output>> runs;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // A copy taken here and captured by value, as is the seed: the loop changes its own
        // variables while the threads are still running.
        const std::string folder = folders[seed - 1].path;
        // The async policy starts each game at once on its own thread; the default policy could
        // put a run off until get() and play them one after another.
        runs.push_back(std::async(std::launch::async, [folder, seed] {
            return e2e::RunNightgrill(
                folder, {"--headless", "--seed", std::to_string(seed), "--autoplay", kDays,
                         "--report", folder + "/days.csv"});
        }));
    }
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Waits for this seed's game and rethrows anything its thread threw. A future can be read
        // only once, hence the local copy.
        const e2e::Output run = runs[seed - 1].get();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto rows =
            CsvRows(engine::ReadWholeFile(folders[seed - 1].path + "/days.csv").value_or(""));
        // The header and one row for each of the two days; the loop below starts past the header.
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t day = 1; day < rows.size(); ++day) {
            ASSERT_GT(rows[day].size(), kBotColumns);
            // Columns 10 to 12 are asked, forecast_low and forecast_high, the last of the bot's
            // own, which the size check above covers.
            const int asked = std::stoi(rows[day][10]);
            const int low = std::stoi(rows[day][11]), high = std::stoi(rows[day][12]);
            // A forecast never filled in is written as 0, and a low of 0 would let the next check
            // pass for any count asked.
            EXPECT_GT(low, 0) << "day " << day;
            EXPECT_GE(asked, low) << "day " << day;
            EXPECT_LE(asked, high) << "day " << day;
        }
    }
}

TEST(Autoplay, RefusesOptionsItCannotPlayWith) {
    // Columns: arguments, a part of the message.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--autoplay", "1"}, "--autoplay needs --headless"},
        {{"--headless", "--autoplay", "0"}, "--autoplay"},
        {{"--headless", "--autoplay", "1", "--style", "sloppy"}, "--style"},
        {{"--headless", "--style", "careless"}, "--autoplay"},
        {{"--headless", "--report", "x.csv"}, "--autoplay"},
        {{"--headless", "--autoplay", "1", "--script", "-"}, "--script"},
    };
    // The message need only contain the given part. For --style or --report without --autoplay
    // that part is the option that is absent, not the one given.
    for (const auto& [args, message] : cases) {
        e2e::DataFolder folder;
        const e2e::Output run = e2e::RunNightgrill(folder.path, args);
        EXPECT_NE(run.exitCode, 0) << args.back();
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        // Nothing may reach standard output: the refusal has to come before a day is reported.
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
