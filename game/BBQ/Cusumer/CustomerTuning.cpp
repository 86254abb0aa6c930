/*
 * Reads the customer tuning from a JSON catalogue and refuses it as a whole if any part is
 * missing, unknown or out of range. ReadCustomerTuning loads the file, and ReadRoot passes each
 * section to ReadSection, which fills a struct and then runs the Check overload for its type.
 * Problems travel upwards as text, with an empty string meaning success. The caller's tuning is
 * replaced only after everything has passed.
 */
#include "game/BBQ/Cusumer/CustomerTuning.h"

#include "game/Common/Catalogue.h"

namespace game {

namespace {

using catalogue_detail::Checks;

std::string Check(const CustomerFlowTuning& t) {
    Checks c;
    c.Require(t.maxConsumerCount >= 1, "maxConsumerCount must be at least 1");
    // Equal bounds are allowed and give a fixed count.
    c.Require(t.minSpawnCount <= t.maxSpawnCount, "minSpawnCount above maxSpawnCount");
    c.Require(t.baseSpawnInterval > 0.0f, "baseSpawnInterval must be above 0");
    // A multiplier of 0 is accepted, since SpawnInterval raises the result to the minimum.
    c.Require(t.weekendIntervalMultiplier >= 0.0f && t.holidayIntervalMultiplier >= 0.0f &&
                  t.peakHourIntervalMultiplier >= 0.0f,
              "an interval multiplier is negative");
    // As multipliers may be 0, this floor is what keeps the interval above zero; at zero a wave
    // would start every frame.
    c.Require(t.minSpawnInterval > 0.0f, "minSpawnInterval must be above 0");
    c.Require(t.guaranteeSpawnInterval >= 0.0f && t.newStallGuaranteeSpawnInterval >= 0.0f,
              "a guarantee interval is negative");
    // With 0 attempts the guarantee loop would never run, and no cause would be recorded for the
    // warning.
    c.Require(t.guaranteeAttempts >= 1, "guaranteeAttempts must be at least 1");
    return c.first();
}

std::string Check(const CustomerArrivalTuning& t) {
    Checks c;
    // Comparing the minimum with both 1 and the maximum also proves the maximum to be at least 1,
    // so an order never has zero skewers.
    c.Require(t.minSkewerCount >= 1 && t.minSkewerCount <= t.maxSkewerCount,
              "skewer counts must run from at least 1 upwards");
    c.Require(t.minSatisfactionFrom <= t.minSatisfactionTo, "minSatisfactionFrom above To");
    c.Require(t.maxProfitRateFrom <= t.maxProfitRateTo, "maxProfitRateFrom above To");
    c.Require(t.reviewNumFrom <= t.reviewNumTo, "reviewNumFrom above To");
    c.Chance(t.overPriceBuyChance, "overPriceBuyChance must lie in 0..1");
    c.Chance(t.lowReputationBuyChance, "lowReputationBuyChance must lie in 0..1");
    const int weights[] = {t.commonLevelWeight, t.quiteExpensiveLevelWeight, t.heightLevelWeight,
                           t.veryHeightLevelWeight};
    // Wider than int, so that four huge weights cannot overflow before the limit is tested.
    long long sum = 0;
    for (int w : weights) {
        c.Require(w >= 0, "a level weight is negative");
        sum += w;
    }
    // The sum is the top of the level roll, so it must be at least 1. The upper limit also lets
    // LevelWeightSum add the weights as plain ints.
    c.Require(sum > 0 && sum <= 1000000, "the level weights must add up to 1..1000000");
    return c.first();
}

std::string Check(const ServingTuning& t) {
    Checks c;
    c.Chance(t.wrongSeasoningPayChance, "wrongSeasoningPayChance must lie in 0..1");
    c.Chance(t.perfectGoodReviewChance, "perfectGoodReviewChance must lie in 0..1");
    c.Chance(t.successGoodReviewChance, "successGoodReviewChance must lie in 0..1");
    c.Chance(t.regularJoinChance, "regularJoinChance must lie in 0..1");
    c.Require(t.perfectPayMultiplier >= 0.0f && t.perfectPayMultiplier <= 100.0f,
              "perfectPayMultiplier must lie in 0..100");
    return c.first();
}

// The type of the section selects the matching Check at compile time, so a new section type needs
// its own overload. The ranges are tested only after the entry was read without a problem, and the
// key is put in front of either message.
template <class T>
std::string ReadSection(const engine::OrderedJson& root, const char* key, T& section) {
    auto it = root.find(key);
    if (it == root.end()) return std::string("missing section \"") + key + "\"";
    std::string problem = catalogue_detail::ReadEntry(*it, section, {});
    if (problem.empty()) problem = Check(section);
    return problem.empty() ? "" : std::string(key) + ": " + problem;
}

// Appends to the list without clearing it, so the caller passes a fresh one. An empty array is
// accepted; customers then have no picture to draw.
std::string ReadArtNames(const engine::OrderedJson& root, std::vector<std::string>& names) {
    auto it = root.find("roleIcons");
    if (it == root.end() || !it->is_array()) return "\"roleIcons\" must be a list of art names";
    for (const auto& name : *it) {
        if (!name.is_string() || name.get<std::string>().empty())
            return "\"roleIcons\" holds something that is not an art name";
        names.push_back(name.get<std::string>());
    }
    return "";
}

std::string ReadHolidayHat(const engine::OrderedJson& root, std::string& hat) {
    auto it = root.find("holidayHat");
    if (it == root.end() || !it->is_string()) return "\"holidayHat\" must be an art name";
    hat = it->get<std::string>();
    return "";
}

std::string ReadRoot(const engine::OrderedJson& root, CustomerTuning& tuning) {
    if (!root.is_object()) return "expected an object with flow, arrival and serving";
    // Unknown names are refused before anything is read, so a misspelled "arival" is reported by
    // that name and not as a missing "arrival".
    for (const auto& [key, value] : root.items()) {
        if (key != "flow" && key != "arrival" && key != "serving" && key != "roleIcons" &&
            key != "holidayHat")
            return "unknown section \"" + key + "\"";
    }
    // The braces run all five reads, in this order, before the loop starts. A failure therefore
    // does not stop the later reads, but only the first problem in the list is returned.
    for (const std::string& problem :
         {ReadSection(root, "flow", tuning.flow), ReadSection(root, "arrival", tuning.arrival),
          ReadSection(root, "serving", tuning.serving), ReadArtNames(root, tuning.roleIcons),
          ReadHolidayHat(root, tuning.holidayHat)}) {
        if (!problem.empty()) return problem;
    }
    return "";
}

}  // namespace

bool ReadCustomerTuning(const std::string& file, CustomerTuning& out, std::string& error) {
    const std::optional<engine::OrderedJson> root = ReadCatalogueJson(file, error);
    if (!root) return false;
    // Filled apart from the caller's object, because a failed read can leave some sections set and
    // others not.
    CustomerTuning tuning;
    const std::string problem = ReadRoot(*root, tuning);
    if (!problem.empty()) {
        // Puts the catalogue's path in front, so the message reads path, section, problem.
        error = CataloguePath(file) + ": " + problem;
        return false;
    }
    // On either failure above, the caller's previous tuning is left as it was.
    out = std::move(tuning);
    return true;
}

}  // namespace game
