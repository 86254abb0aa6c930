/*
 * Replaces files in one step and reads regular files under a size limit. A write goes to a temp
 * file, is synced and closed, and only then renamed over the target, after which the folder is
 * synced. A read opens the file, checks its kind on the descriptor, then gathers chunks up to the
 * limit. System errors travel in errno, so it is picked up before another call can change it.
 */
#include "engine/data/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {

std::function<void()>& BeforeSync() {
    static std::function<void()> hook;
    return hook;
}

int Sync(int fd) {
    // A successful write normally passes here twice, for the temp file and for its folder, so a
    // hook that sleeps 5 ms adds about 10 ms.
    if (BeforeSync()) BeforeSync()();
    return ::fsync(fd);
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    Sync(fd);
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
        // Checked after each chunk, besides the caller's check of the size at opening, so a file
        // that grows while it is read is still refused.
        if (read.bytes.size() > limit)
            return Unreadable("larger than " + std::to_string(limit) + " bytes");
    }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, int* failure) {
    const std::filesystem::path target(path);
    // The temp file sits beside the target because a rename cannot cross file systems; mkstemp
    // fills in the six X in place.
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (failure) *failure = errno;
        Debug::LogError("cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    // mkstemp creates the file with mode 0600, hence the fchmod. The chain stops at its first
    // failure, so errno still belongs to that step when the next line reads it.
    bool ok =
        ::fchmod(fd, 0644) == 0 && WriteAll(fd, content.data(), content.size()) && Sync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        if (failure) *failure = error;
        Debug::LogError("cannot write {}: {}", path, std::strerror(error));
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is already in place, so a folder that cannot be synced does not turn the
    // result into a failure.
    SyncFolder(target.parent_path());
    return true;
}

void SetBeforeSync(std::function<void()> hook) {
    BeforeSync() = std::move(hook);
}

FileRead ReadRegularFile(const std::string& path, std::size_t limit) {
    FileRead read;
    std::uintmax_t size = 0;
    const int fd = OpenRegularFile(path, Links::Follow, size, read);
    if (fd < 0) return read;
    read = size > limit ? Unreadable("larger than " + std::to_string(limit) + " bytes")
                        : ReadOpened(fd, limit);
    ::close(fd);
    return read;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileRead read = ReadRegularFile(path);
    if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
    return std::move(read.bytes);
}

int OpenRegularFile(const std::string& path, Links links, std::uintmax_t& size, FileRead& failure) {
    // Non-blocking, so opening a pipe with no writer returns at once; fstat then refuses it.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    // A missing file counts as absent, not unreadable; so does a followed link whose target is
    // gone.
    if (fd < 0) {
        if (errno == ENOENT)
            failure = FileRead{};
        else if (errno == ELOOP && links == Links::Refuse)
            failure = Unreadable("it is a link, not a file");
        else
            failure = Unreadable(std::strerror(errno));
        return -1;
    }
    struct stat info {};
    // The kind is asked of the open descriptor, not of the path, so it describes the very file
    // that will be read.
    if (::fstat(fd, &info) != 0) {
        failure = Unreadable(std::strerror(errno));
    } else if (S_ISDIR(info.st_mode)) {
        failure = Unreadable("it is a folder, not a file");
    } else if (!S_ISREG(info.st_mode)) {
        failure = Unreadable("it is not a regular file");
    } else {
        size = static_cast<std::uintmax_t>(info.st_size);
        return fd;
    }
    ::close(fd);
    return -1;
}

int CreateFileAfresh(const std::string& path) {
    // An exclusive create neither follows a link nor opens a pipe; what stood there goes first.
    ::unlink(path.c_str());
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        // A write may take fewer bytes than asked: of 10 bytes 4 may go out, and the next round
        // sends the other 6.
        const ssize_t n = ::write(fd, at, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool MakeOwnFolders(const std::string& base, const std::string& below, std::string& why) {
    std::filesystem::path at(base);
    // For `a/b` this handles base/a, then base/a/b. The base itself must already exist, and
    // folders made before a refusal stay.
    for (const std::filesystem::path& part : std::filesystem::path(below)) {
        at /= part;
        struct stat info {};
        if ((::mkdir(at.c_str(), 0755) != 0 && errno != EEXIST) ||
            ::lstat(at.c_str(), &info) != 0) {
            why = at.string() + ": " + std::strerror(errno);
            return false;
        }
        if (S_ISLNK(info.st_mode)) {
            why = at.string() + " is a link, not a folder of the game's own";
            return false;
        }
        if (!S_ISDIR(info.st_mode)) {
            why = at.string() + " is not a folder";
            return false;
        }
    }
    return true;
}

}  // namespace engine
