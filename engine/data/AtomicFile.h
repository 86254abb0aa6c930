#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old or the new content:
// temp file in the same folder, write all, fsync, rename over, fsync the folder.
// False (and the old file untouched) on any failure; the reason goes to the debug log and its
// errno into `error` when given.
bool WriteFileAtomically(const std::string& path, const std::string& content, int* error = nullptr);
// For benchmarks and tests of a slow disk: called before each fsync of WriteFileAtomically
// (nothing is, unless set). Set it only while no write is under way.
void SetBeforeSync(std::function<void()> hook);

// Far above any record or catalogue of the game; anything larger is not one of ours.
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

// What reading a file found: its bytes, or that it is absent, or why it cannot be used.
struct FileRead {
    enum class Outcome { Read, Absent, Unreadable };
    Outcome outcome = Outcome::Absent;
    std::string bytes;
    std::string why;  // for Unreadable: the reason in plain words
};

// Reads a regular file (links followed) of at most `limit` bytes. A device, a pipe, a folder,
// a file too large or one without read permission is Unreadable; it never blocks on a pipe.
FileRead ReadRegularFile(const std::string& path, std::size_t limit = kMaxReadBytes);

// The whole content of a regular file; nullopt when it is absent or unreadable (see above).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Whether opening a file goes on through a link to the file it names.
enum class Links { Follow, Refuse };
// Opens a regular file for reading as ReadRegularFile does, without blocking: its descriptor
// (the caller closes it) and its size, or -1 with the outcome and reason in `failure`.
int OpenRegularFile(const std::string& path, Links links, std::uintmax_t& size, FileRead& failure);

// Creates an empty file of the game's own for writing, in place of whatever stood under that
// name: a link there is removed, never followed, and a pipe never blocks it. The descriptor,
// or -1 with errno set.
int CreateFileAfresh(const std::string& path);
// Writes all `size` bytes; false with errno set on failure.
bool WriteAll(int fd, const void* data, std::size_t size);

// Makes the missing folders of `below` (a relative path) inside `base`. Each must be a real
// folder: a link, even to one, or a file in the way is refused, with the reason in `why`.
bool MakeOwnFolders(const std::string& base, const std::string& below, std::string& why);

}  // namespace engine
