/*
 * Keeps the game's preferences in memory as one JSON object and saves them as a whole file through
 * a background writer. Open fills the values from a folder's file, moves unusable text aside, or
 * bars writing when that file cannot be saved from being overwritten. Getters and setters touch
 * memory only; Flush turns it into text and hands it to the writer, and CollectWrites later turns
 * the outcome into the last problem and tells the listener. Long strings may live as ready-made
 * JSON beside the main object, so the two containers must change together.
 */
#include "engine/data/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/ResetRegistry.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/WebStorage.h"

namespace engine {

namespace {
// The stamp is only exact to the second, so a taken name gets a counter starting at 2: `-2`, then
// `-3`. A failed existence check counts as free and ends the loop.
std::string StampedPath(const std::filesystem::path& base) {
    const LocalDateTime now = DeviceClock::Now();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month,
                                          now.day, now.hour, now.minute, now.second);
    std::string path = base.string() + ".unreadable-" + stamp;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(path, error); ++n)
        path = base.string() + ".unreadable-" + stamp + "-" + std::to_string(n);
    return path;
}

// Sorts an errno value into the kinds a player can be told about: no room left, no permission to
// write, or anything else.
PreferenceStore::WriteProblem ProblemOf(int error) {
    using P = PreferenceStore::WriteProblem;
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return P::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return P::ReadOnly;
        default:
            return P::Failed;
    }
}

// A write killed midway leaves its temporary file behind; the store itself is whole. Only the
// folder's holder (DataFolderLock, taken before Open) writes here, so no live write owns one.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    const std::string prefix = std::string(PreferenceStore::kFileName) + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove(entry.path(), error);
    }
}
}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

namespace {
// Detached from its folder: a new run opens its own.
const OnReset kPreferenceStoreReset{ResetStage::Engine, "preference store", [] {
                                        // Close leaves the listener in place, so it is dropped
                                        // separately here.
                                        PreferenceStore::Instance().Close();
                                        PreferenceStore::Instance().SetWriteListener(nullptr);
                                    }};
}  // namespace

void PreferenceStore::Open(const std::string& folder) {
    // Waiting for the old folder's last write comes first: if the same folder is reopened, the
    // sweep below could otherwise delete a temporary file still being written.
    Close();
    folder_ = folder;
    RemoveStaleTemporaries(folder);
    const std::filesystem::path file = std::filesystem::path(folder) / kFileName;
    FileRead read = ReadRegularFile(file.string());
    // No file yet: the store stays empty and writable, and Flush creates the folder.
    if (read.outcome == FileRead::Outcome::Absent) return;
    if (read.outcome == FileRead::Outcome::Unreadable) {
        Debug::LogWarning("{} cannot be read ({}); it is left as it is and nothing will be saved",
                          file.string(), read.why);
        RefuseWrites(WriteProblem::Unreadable, file.string() + " cannot be read: " + read.why);
        return;
    }
    std::optional<OrderedJson> parsed = ParseJsonLimited(read.bytes, kMaxJsonDepth, &repeatedKeys_);
    if (parsed && parsed->is_object()) {
        values_ = std::move(*parsed);
        openedBytes_ = std::move(read.bytes);
        return;
    }
    // Text that parses to something other than an object, such as a list, may have set this flag;
    // it should speak only of a store that was taken in.
    repeatedKeys_ = false;
    const std::string aside = StampedPath(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Debug::LogWarning("{} could not be read nor moved aside ({}); nothing will be saved",
                          file.string(), error.message());
        // The unusable file still sits under the store's own name, so the next Flush would replace
        // the only copy.
        RefuseWrites(WriteProblem::NotKeptAside, aside + ": " + error.message());
        return;
    }
    Debug::LogWarning("{} could not be read; it was kept as {} and the game starts afresh",
                      file.string(), aside);
}

void PreferenceStore::Close() {
    // The folder's last write is done before anything forgets it or a new folder is opened.
    writer_.Wait();
    // The outcome is dropped: the listener does not hear of a write that ends during Close.
    writer_.TakeDone();
    folder_.clear();
    values_ = OrderedJson::object();
    writtenStrings_.clear();
    openedBytes_.clear();
    // Swapping with an empty string gives the storage back, where clear() would usually keep the
    // capacity.
    std::string().swap(written_);
    openedCopy_.clear();
    repeatedKeys_ = false;
    refusal_ = problem_ = WriteProblem::None;
    refusalWhy_.clear();
    error_.clear();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

bool PreferenceStore::HoldsString(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string();
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Both containers are erased: GetString looks in writtenStrings_ first and would still find a
    // text left there.
    values_.erase(key);
    writtenStrings_.erase(key);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    // Checked first because values_ holds only "" for such a key. The kept text is quoted and
    // escaped, so parsing turns `"a\"b"` back into `a"b`.
    if (const auto written = writtenStrings_.find(key); written != writtenStrings_.end())
        return OrderedJson::parse(written->second).get<std::string>();
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return fallback;
    // A hand-edited file may hold a number too large for a float.
    const double v = it->get<double>();
    // Compared as a double, before the cast: 1e39 exceeds the largest float and gives the
    // fallback.
    return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    std::int32_t v = fallback;
    if (it == values_.end() || !json_detail::ReadInt32(*it, v, key, "the default is used"))
        return fallback;
    return v;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    writtenStrings_.erase(key);
    values_[key] = std::move(value);
}

void PreferenceStore::SetWrittenString(const std::string& key, std::string written) {
    // Set before the check below, so an object or list formerly under this very key no longer
    // counts as nested. An existing key keeps its position; a new one goes last.
    values_[key] = std::string();  // holds the key's place in the file
    // Nested values (a hand-edited file) make the library write the whole file: it takes the
    // text as a value.
    if (!std::all_of(values_.begin(), values_.end(),
                     [](const OrderedJson& value) { return !value.is_structured(); })) {
        // No setter stores an object or list, so nested values can come only from the opened file,
        // and texts already accepted as written stay valid until the next Open.
        SetString(key, OrderedJson::parse(written).get<std::string>());
        return;
    }
    writtenStrings_.insert_or_assign(key, std::move(written));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    writtenStrings_.erase(key);
    // JSON has no form for NaN or infinity, so they are stored as 0.
    values_[key] = std::isfinite(value) ? value : 0.0f;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    writtenStrings_.erase(key);
    values_[key] = value;
}

// Also clears the last problem, when called with None and an empty reason.
void PreferenceStore::Fail(WriteProblem problem, const std::string& why) {
    problem_ = problem;
    error_ = why;
}

// Leaves the last problem as it is: the refusal shows there once a Flush runs into it.
void PreferenceStore::RefuseWrites(WriteProblem problem, const std::string& why) {
    refusal_ = problem;
    refusalWhy_ = why;
}

bool PreferenceStore::Flush() {
    if (folder_.empty()) {
        Debug::LogWarning("the preference store has no folder; nothing was written");
        Fail(WriteProblem::Failed, "no data folder");
        return false;
    }
    if (refusal_ != WriteProblem::None) {
        Debug::LogWarningOnce(refusalWhy_, "nothing is saved: {}", refusalWhy_);
        Fail(refusal_, refusalWhy_);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    WriteJson(written_, values_, 2, &writtenStrings_);
    lastHandedOver_ =
        writer_.Write((std::filesystem::path(folder_) / kFileName).string(), written_);
    // In the browser the write is done by now; a failed one leaves the folder as it was.
    WebStorage::SchedulePersist();
    // May pick up an earlier Flush's outcome, so the listener can be called from inside Flush.
    CollectWrites();
    return true;
}

void PreferenceStore::CollectWrites() {
    const std::optional<WriterThread::Done> done = writer_.TakeDone();
    if (!done) return;
    if (done->error == 0)
        Fail(WriteProblem::None, "");
    else
        Fail(ProblemOf(done->error), std::strerror(done->error));
    // If one write ends after a newer one was handed over, the numbers differ and `latest` is
    // false: newer values are still on their way.
    if (listener_)
        listener_({.written = done->error == 0, .latest = done->write == lastHandedOver_});
}

bool PreferenceStore::WaitForWrites() {
    writer_.Wait();
    CollectWrites();
    // Also false after a Flush that was refused or had no folder, even with no write pending.
    return problem_ == WriteProblem::None;
}

std::string PreferenceStore::KeepAside(const std::string& name, const std::string& text) {
    if (folder_.empty()) return "";
    const std::string path = StampedPath(std::filesystem::path(folder_) / name);
    // Written on the calling thread rather than through writer_, so the path returned names a
    // finished file.
    if (!WriteFileAtomically(path, text)) return "";
    WebStorage::SchedulePersist();
    return path;
}

std::string PreferenceStore::KeepOpenedFileAside() {
    // A failed copy leaves openedCopy_ empty, so the next call tries again; a successful one is
    // reused until Close clears it.
    if (openedCopy_.empty()) openedCopy_ = KeepAside(kFileName, openedBytes_);
    return openedCopy_;
}

}  // namespace engine
