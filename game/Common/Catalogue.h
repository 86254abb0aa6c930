#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"

namespace game {

// Catalogues are authored data read once at start: a JSON list of records in
// <asset folder>/data/<file>. Unlike the save record they are read strictly: a missing or unknown
// field, a value of the wrong type or unreadable text refuses the whole file with one message
// naming the file and the entry, so the game never runs on a half-read catalogue.
// Pictures are written as art names ("food/chicken_wings_raw") and become picture references.

struct CatalogueOptions {
    // Field whose text names an entry in messages (e.g. "foodName"); empty: the index only.
    std::string nameKey;
    // Fields that may be left out; they keep the record's default.
    std::vector<std::string> optionalKeys;
    // An empty list is taken (a list the game can do without), not refused.
    bool mayBeEmpty = false;
};

// "<data folder>/<file>", the path named in every message.
std::string CataloguePath(const std::string& file);

// The one message for a bad entry: "<path>: entry 2 (鸡翅): <problem>". `index` counts from 0.
std::string CatalogueEntryError(const std::string& file, std::size_t index,
                                const std::string& entryName, const std::string& problem);

// The file's JSON value; nullopt with `error` set when it is missing or not JSON.
std::optional<engine::OrderedJson> ReadCatalogueJson(const std::string& file, std::string& error);
// The file's list of entries; nullopt with `error` set when it is missing, not JSON, not a list
// or (unless `mayBeEmpty`) empty.
std::optional<engine::OrderedJson> ReadCatalogueList(const std::string& file, std::string& error,
                                                     bool mayBeEmpty = false);

namespace catalogue_detail {

// Each reads one value or sets `problem` ("expected a whole number, found \"x\"").
bool ReadValue(const engine::OrderedJson& in, int& out, std::string& problem);
bool ReadValue(const engine::OrderedJson& in, float& out, std::string& problem);
bool ReadValue(const engine::OrderedJson& in, bool& out, std::string& problem);
bool ReadValue(const engine::OrderedJson& in, std::string& out, std::string& problem);
bool ReadValue(const engine::OrderedJson& in, engine::PictureRef& out, std::string& problem);

template <class E>
requires std::is_enum_v<E>
bool ReadValue(const engine::OrderedJson& in, E& out, std::string& problem) {
    int value = 0;
    if (!ReadValue(in, value, problem)) return false;
    out = static_cast<E>(value);  // whether it names a member is the catalogue's own check
    return true;
}

// Collects the first rule a tuning section breaks.
class Checks {
  public:
    void Require(bool holds, const char* problem) {
        if (!holds && first_.empty()) first_ = problem;
    }
    void Chance(float value, const char* problem) {
        Require(value >= 0.0f && value <= 1.0f, problem);
    }
    const std::string& first() const { return first_; }

  private:
    std::string first_;
};

bool IsOptional(const CatalogueOptions& options, const std::string& key);
std::string EntryName(const engine::OrderedJson& entry, const CatalogueOptions& options);

// Reads one entry over `record`; the first problem found, or "" when it is whole.
template <engine::Record T>
std::string ReadEntry(const engine::OrderedJson& entry, T& record,
                      const CatalogueOptions& options) {
    if (!entry.is_object()) return "expected an object";
    std::string problem;
    std::size_t known = 0;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (!problem.empty()) return;
                    auto it = entry.find(field.key);
                    if (it == entry.end()) {
                        if (!IsOptional(options, field.key))
                            problem = std::string("missing field \"") + field.key + "\"";
                        return;
                    }
                    ++known;
                    if (!ReadValue(*it, record.*(field.member), problem))
                        problem = std::string("field \"") + field.key + "\": " + problem;
                }(),
                ...);
        },
        T::Fields());
    if (problem.empty() && known != entry.size()) {
        for (const auto& item : entry.items()) {
            const std::string& key = item.key();  // clang 14 cannot capture a structured binding
            bool declared = false;
            std::apply([&](const auto&... field) { declared = ((key == field.key) || ...); },
                       T::Fields());
            if (!declared) return "unknown field \"" + key + "\"";
        }
    }
    return problem;
}

}  // namespace catalogue_detail

// Whether an enumeration value read from a file is one of the members first..last.
template <class E>
requires std::is_enum_v<E>
constexpr bool IsMemberBetween(E value, E first, E last) {
    using Number = std::underlying_type_t<E>;
    const auto number = static_cast<Number>(value);
    return number >= static_cast<Number>(first) && number <= static_cast<Number>(last);
}

// The first of the members first..last that `seen` lacks; nullopt when it holds them all.
template <class E>
requires std::is_enum_v<E> std::optional<E> FirstMissingMember(const std::set<E>& seen, E first,
                                                               E last) {
    using Number = std::underlying_type_t<E>;
    for (Number n = static_cast<Number>(first); n <= static_cast<Number>(last); ++n)
        if (!seen.count(static_cast<E>(n))) return static_cast<E>(n);
    return std::nullopt;
}

// Reads every entry of the file into `out` (replaced only when the whole file is good).
template <engine::Record T>
bool ReadCatalogue(const std::string& file, std::vector<T>& out, std::string& error,
                   const CatalogueOptions& options = {}) {
    std::optional<engine::OrderedJson> list = ReadCatalogueList(file, error, options.mayBeEmpty);
    if (!list) return false;
    std::vector<T> entries(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string problem = catalogue_detail::ReadEntry((*list)[i], entries[i], options);
        if (!problem.empty()) {
            error = CatalogueEntryError(file, i, catalogue_detail::EntryName((*list)[i], options),
                                        problem);
            return false;
        }
    }
    out = std::move(entries);
    return true;
}

}  // namespace game
