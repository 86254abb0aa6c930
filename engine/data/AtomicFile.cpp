/*
 * Replaces files through a renamed temp file and reads regular files up to a byte limit, both on
 * raw descriptors with loops that resume after interrupted calls. The writer carries one success
 * flag and the first errno through its steps, and a failure at any of them removes the temp file.
 * The reader opens first and judges the opened descriptor, so its checks and its read concern the
 * same file even if the path changes meanwhile.
 */
#include "engine/data/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {

bool WriteAll(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // A write may take only part of the data, so the loop advances by what was accepted.
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename changes the folder's entry, which the file's own fsync does not cover. Failures here
// are not reported: the new content is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileRead Unreadable(std::string why) {
    FileRead read;
    read.outcome = FileRead::Outcome::Unreadable;
    read.why = std::move(why);
    return read;
}

// Reads until the end or one byte past the limit.
FileRead ReadOpened(int fd, std::size_t limit) {
    FileRead read;
    read.outcome = FileRead::Outcome::Read;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Unreadable(std::strerror(errno));
        }
        if (n == 0) return read;
        read.bytes.append(chunk, static_cast<std::size_t>(n));
        // Checked again here because a file can grow after its size was taken.
        if (read.bytes.size() > limit)
            return Unreadable("larger than " + std::to_string(limit) + " bytes");
    }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, int* failure) {
    const std::filesystem::path target(path);
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (failure) *failure = errno;
        Debug::LogError("cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    // mkstemp creates the file readable by its owner only, and the rename would carry that mode
    // over to the target. The data must reach the disk before the rename does.
    bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    // Saved at once, since close and unlink can overwrite errno; a later close failure counts only
    // if nothing failed before it.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        if (failure) *failure = error;
        Debug::LogError("cannot write {}: {}", path, std::strerror(error));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

FileRead ReadRegularFile(const std::string& path, std::size_t limit) {
    // Non-blocking, so opening a pipe with no writer returns at once; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The default outcome is Absent.
        if (errno == ENOENT) return FileRead{};
        return Unreadable(std::strerror(errno));
    }
    struct stat info {};
    FileRead read;
    if (::fstat(fd, &info) != 0) {
        read = Unreadable(std::strerror(errno));
    } else if (S_ISDIR(info.st_mode)) {
        read = Unreadable("it is a folder, not a file");
    } else if (!S_ISREG(info.st_mode)) {
        read = Unreadable("it is not a regular file");
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        read = Unreadable("larger than " + std::to_string(limit) + " bytes");
    } else {
        read = ReadOpened(fd, limit);
    }
    ::close(fd);
    return read;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileRead read = ReadRegularFile(path);
    if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
    return std::move(read.bytes);
}

}  // namespace engine
