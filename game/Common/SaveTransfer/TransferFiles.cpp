/*
 * Stores exported codes and replaced records under names made from the device clock. Both public
 * functions end in WriteInto, which makes the folder, picks a free name and writes atomically; an
 * export is first offered as a download. An empty result means that nothing was written.
 */
#include "game/Common/SaveTransfer/TransferFiles.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/WebStorage.h"

namespace game::transfer_files {

namespace {

constexpr const char* kExportFolder = "exports";
constexpr const char* kBackupFolder = "backups";

std::string Stamp() {
    const engine::LocalDateTime now = engine::DeviceClock::Now();
    // Zero padding keeps each part at a fixed width, so names sort in the order of their clock
    // times.
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

// A name of `folder` inside the data folder no file holds yet.
std::string FreeName(const std::filesystem::path& data, const std::string& folder,
                     const std::string& stem, const char* extension) {
    std::string name = folder + "/" + stem + extension;
    std::error_code error;
    // If the plain name is taken, "-2" is tried, then "-3" and so on. An error while checking
    // counts as not existing, which ends the loop.
    for (int n = 2; std::filesystem::exists(data / name, error); ++n)
        name = fmt::format("{}/{}-{}{}", folder, stem, n, extension);
    return name;
}

std::string WriteInto(const char* folder, const std::string& stem, const char* extension,
                      const std::string& content) {
    const std::string& data = engine::PreferenceStore::Instance().folder();
    std::string why;
    if (data.empty()) {
        why = "no data folder";
    } else if (engine::MakeOwnFolders(data, folder, why)) {
        const std::string name = FreeName(data, folder, stem, extension);
        if (engine::WriteFileAtomically((std::filesystem::path(data) / name).string(), content)) {
            // Scheduled only after a successful write, so there is a new file to persist.
            engine::WebStorage::SchedulePersist();
            return name;
        }
        why = "the write failed";
    }
    engine::Debug::LogWarning("nothing written in {}: {}", folder, why);
    return "";
}

}  // namespace

std::string KeepExport(const std::string& code) {
    // The stem is built once, so the download and the fallback file carry the same time.
    const std::string stem = "nightgrill-" + Stamp();
    if (engine::WebStorage::OfferDownload(stem + ".txt", code)) return stem + ".txt";
    return WriteInto(kExportFolder, stem, ".txt", code);
}

std::string KeepBackup(const std::string& recordJson) {
    return WriteInto(kBackupFolder, "USER_DATA-" + Stamp(), ".json", recordJson);
}

}  // namespace game::transfer_files
