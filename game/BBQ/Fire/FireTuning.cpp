/*
 * Loads the coal and fire settings from a catalogue file. The JSON is read into a local record
 * through that record's field list, then its ranges are checked. The caller's record is assigned
 * only after both steps succeed, so a failure leaves it as it was.
 */
#include "game/BBQ/Fire/FireTuning.h"

#include "game/Common/Catalogue.h"

namespace game {

namespace {

std::string Check(const FireTuning& t) {
    catalogue_detail::Checks c;
    c.Require(t.maxCoalCount >= 1, "maxCoalCount must be at least 1");
    c.Require(t.lowPersistTime >= 1 && t.mPersistTime >= 1 && t.hPersistTime >= 1,
              "a persist time must be at least 1 second");
    // Equal fillings pass: 0.5 and 0.5 is accepted, 0.5 and 0.4 is refused.
    c.Require(t.mediumFilling > 0.0f && t.mediumFilling <= t.highFilling && t.highFilling <= 1.0f,
              "the fillings must rise: 0 < mediumFilling <= highFilling <= 1");
    c.Require(t.lowPointsPerSecond >= 0.0f && t.mediumPointsPerSecond >= 0.0f &&
                  t.highPointsPerSecond >= 0.0f,
              "a fire's points per second are negative");
    return c.first();
}

}  // namespace

bool ReadFireTuning(const std::string& file, FireTuning& out, std::string& error) {
    const std::optional<engine::OrderedJson> root = ReadCatalogueJson(file, error);
    if (!root) return false;
    FireTuning tuning;
    std::string problem = catalogue_detail::ReadEntry(*root, tuning, {});
    // Ranges are judged only after a clean read, so the reading problem is the one reported.
    if (problem.empty()) problem = Check(tuning);
    if (!problem.empty()) {
        error = CataloguePath(file) + ": " + problem;
        return false;
    }
    out = tuning;
    return true;
}

}  // namespace game
