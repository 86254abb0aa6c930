#include "engine/data/PreferenceStore.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/WebStorage.h"

namespace engine {

namespace {
std::string StampedPath(const std::filesystem::path& base) {
    const LocalDateTime now = DeviceClock::Now();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month,
                                          now.day, now.hour, now.minute, now.second);
    std::string path = base.string() + ".unreadable-" + stamp;
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = base.string() + ".unreadable-" + stamp + "-" + std::to_string(n);
    return path;
}
}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

// A write killed midway leaves its temporary file behind; the store itself is whole.
static void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    const std::string prefix = std::string(PreferenceStore::kFileName) + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove(entry.path(), error);
    }
}

void PreferenceStore::Open(const std::string& folder) {
    folder_ = folder;
    values_ = OrderedJson::object();
    RemoveStaleTemporaries(folder);
    const std::filesystem::path file = std::filesystem::path(folder) / kFileName;
    std::optional<std::string> text = ReadWholeFile(file.string());
    if (!text) return;
    std::optional<OrderedJson> parsed = ParseJsonLimited(*text);
    if (parsed && parsed->is_object()) {
        values_ = std::move(*parsed);
        return;
    }
    const std::string aside = StampedPath(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Debug::LogWarning("{} could not be read; it was kept as {} and the game starts afresh",
                      file.string(),
                      error ? std::string("(not moved: ") + error.message() + ")" : aside);
}

void PreferenceStore::Close() {
    folder_.clear();
    values_ = OrderedJson::object();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return fallback;
    // A hand-edited file may hold a number too large for a float.
    const double v = it->get<double>();
    return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    std::int32_t v = fallback;
    if (it == values_.end() || !json_detail::ReadInt32(*it, v, key)) return fallback;
    return v;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    values_[key] = std::isfinite(value) ? value : 0.0f;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

bool PreferenceStore::Flush() {
    if (folder_.empty()) {
        Debug::LogWarning("the preference store has no folder; nothing was written");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    WebStorage::SchedulePersist();
    return WriteFileAtomically((std::filesystem::path(folder_) / kFileName).string(),
                               DumpJson(values_, 2));
}

std::string PreferenceStore::KeepAside(const std::string& name, const std::string& text) {
    if (folder_.empty()) return "";
    const std::string path = StampedPath(std::filesystem::path(folder_) / name);
    return WriteFileAtomically(path, text) ? path : "";
}

}  // namespace engine
