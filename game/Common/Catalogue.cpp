/*
 * Reads catalogue files from the asset folder and turns single JSON values into typed fields,
 * refusing whatever does not fit. ReadCatalogueJson reads and parses, ReadCatalogueList adds the
 * checks on the list, and the ReadEntry template in the header calls the ReadValue overload that
 * suits each field. The value readers describe only what is wrong with the value; the path and the
 * entry are put in front later by CatalogueEntryError.
 */
#include "game/Common/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/AssetRegistry.h"
#include "engine/data/AtomicFile.h"

namespace game {

namespace {

std::string Shown(const engine::OrderedJson& value) {
    std::string text = engine::DumpJson(value);
    // Keeps a message short when the bad value is a large list or object: 100 bytes of JSON become
    // the first 40 and "...".
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return text;
}

// Always returns false, so a reader can set the problem and fail in a single return statement.
bool Expected(const char* what, const engine::OrderedJson& found, std::string& problem) {
    problem = std::string("expected ") + what + ", found " + Shown(found);
    return false;
}

}  // namespace

std::string CataloguePath(const std::string& file) {
    return engine::AssetRegistry::Instance().assetFolder() + "/data/" + file;
}

std::string CatalogueEntryError(const std::string& file, std::size_t index,
                                const std::string& entryName, const std::string& problem) {
    std::string where = CataloguePath(file) + ": entry " + std::to_string(index + 1);
    if (!entryName.empty()) where += " (" + entryName + ")";
    return where + ": " + problem;
}

std::optional<engine::OrderedJson> ReadCatalogueJson(const std::string& file, std::string& error) {
    const std::string path = CataloguePath(file);
    const engine::FileRead read = engine::ReadRegularFile(path);
    if (read.outcome != engine::FileRead::Outcome::Read) {
        error = path + ": cannot be read" + (read.why.empty() ? "" : " (" + read.why + ")");
        return std::nullopt;
    }
    std::optional<engine::OrderedJson> value = engine::ParseJsonLimited(read.bytes);
    // `value` is empty in this case, so the return below reports the failure together with this
    // text.
    if (!value) error = path + ": not valid JSON";
    return value;
}

std::optional<engine::OrderedJson> ReadCatalogueList(const std::string& file, std::string& error,
                                                     bool mayBeEmpty) {
    std::optional<engine::OrderedJson> value = ReadCatalogueJson(file, error);
    // ReadCatalogueJson has already set `error`, and its message is passed on unchanged.
    if (!value) return std::nullopt;
    const std::string path = CataloguePath(file);
    if (!value->is_array()) {
        error = path + ": expected a list of entries";
        return std::nullopt;
    }
    if (value->empty() && !mayBeEmpty) {
        error = path + ": holds no entries";
        return std::nullopt;
    }
    return value;
}

namespace catalogue_detail {

bool ReadValue(const engine::OrderedJson& in, int& out, std::string& problem) {
    // A number written with a fraction is refused even when it is whole, such as 3.0.
    if (!in.is_number_integer()) return Expected("a whole number", in, problem);
    // Unsigned numbers are compared as uint64. Read as int64, 18446744073709551615 would turn into
    // -1 and pass for a good value.
    const bool tooLarge = in.is_number_unsigned()
                              ? in.get<std::uint64_t>() > std::uint64_t(INT32_MAX)
                              : in.get<std::int64_t>() > INT32_MAX;
    // The lower limit is tested for signed numbers only, since an unsigned one cannot be below it.
    // 2147483647 passes and 2147483648 does not.
    if (tooLarge || (!in.is_number_unsigned() && in.get<std::int64_t>() < INT32_MIN))
        return Expected("a whole number in range", in, problem);
    const auto value = in.get<std::int64_t>();
    out = static_cast<int>(value);
    return true;
}

bool ReadValue(const engine::OrderedJson& in, float& out, std::string& problem) {
    if (!in.is_number()) return Expected("a number", in, problem);
    const double value = in.get<double>();
    // Checked while still a double: 1e39 is a fine double but beyond the largest float, about
    // 3.4e38, and converting it would be undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return Expected("a number in range", in, problem);
    out = static_cast<float>(value);
    return true;
}

bool ReadValue(const engine::OrderedJson& in, bool& out, std::string& problem) {
    // The numbers 0 and 1 are not taken for false and true.
    if (!in.is_boolean()) return Expected("true or false", in, problem);
    out = in.get<bool>();
    return true;
}

bool ReadValue(const engine::OrderedJson& in, std::string& out, std::string& problem) {
    if (!in.is_string()) return Expected("a text", in, problem);
    out = in.get<std::string>();
    return true;
}

bool ReadValue(const engine::OrderedJson& in, engine::PictureRef& out, std::string& problem) {
    if (!in.is_string()) return Expected("an art name", in, problem);
    // Only the type is checked here; the registry turns the name into the picture reference.
    out = engine::AssetRegistry::Instance().Picture(in.get<std::string>());
    return true;
}

bool IsOptional(const CatalogueOptions& options, const std::string& key) {
    return std::find(options.optionalKeys.begin(), options.optionalKeys.end(), key) !=
           options.optionalKeys.end();
}

std::string EntryName(const engine::OrderedJson& entry, const CatalogueOptions& options) {
    // This is called for entries that were just refused, so nothing about their shape can be
    // assumed. Without a usable name the message gives the index alone.
    if (options.nameKey.empty() || !entry.is_object()) return "";
    auto it = entry.find(options.nameKey);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace catalogue_detail

}  // namespace game
