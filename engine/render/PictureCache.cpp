#include "engine/render/PictureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 8> kMagic{'N', 'G', 'R', 'A', 'S', 'T', 'E', '2'};
constexpr std::size_t kKeyDigits = 16;  // the key in hexadecimal, as a file is named
constexpr std::string_view kExtension = ".px";
constexpr std::string_view kTemporary = ".tmp-";  // then the writing thread's number
constexpr int kLargestSide = 8192;

// Written and read as raw memory: 8 + 8 + 4 + 4 = 24 bytes with no padding. A change of layout
// also shifts where the pixels start and what the deleter unmaps.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t key;
    std::int32_t width;
    std::int32_t height;
};

// Taking the running hash as an argument lets calls be chained, with the same result as hashing
// the joined bytes.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Whether a file name is one the cache gives: a raster's, or that of a write cut short.
enum class OwnName { Raster, Leftover, Other };
OwnName NameKind(std::string_view name) {
    const auto madeOf = [](std::string_view part, const char* characters) {
        return !part.empty() && part.find_first_not_of(characters) == std::string_view::npos;
    };
    if (name.size() < kKeyDigits || !madeOf(name.substr(0, kKeyDigits), "0123456789abcdef"))
        return OwnName::Other;
    name.remove_prefix(kKeyDigits);
    if (name == kExtension) return OwnName::Raster;
    if (name.substr(0, kExtension.size()) != kExtension) return OwnName::Other;
    name.remove_prefix(kExtension.size());
    if (name.substr(0, kTemporary.size()) != kTemporary) return OwnName::Other;
    return madeOf(name.substr(kTemporary.size()), "0123456789") ? OwnName::Leftover
                                                                : OwnName::Other;
}

// The pixels are mapped, not read: the texture made of them is the only copy. The header and
// the file's size are checked first, so a file that is no raster of `key` is never read.
Raster MapRaster(int fd, std::uintmax_t fileSize, std::uint64_t key) {
    Header header{};
    if (fileSize < sizeof header || ::pread(fd, &header, sizeof header, 0) != sizeof header)
        return nullptr;
    const std::size_t row = static_cast<std::size_t>(header.width) * 4;
    const bool sound = header.magic == kMagic && header.key == key && header.width > 0 &&
                       header.height > 0 && header.width <= kLargestSide &&
                       header.height <= kLargestSide &&
                       fileSize == sizeof header + row * static_cast<std::size_t>(header.height);
    if (!sound) return nullptr;
    const auto size = static_cast<std::size_t>(fileSize);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (mapped == MAP_FAILED) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<char*>(mapped) + sizeof header, header.width, header.height, 32,
        static_cast<int>(row), SDL_PIXELFORMAT_ARGB8888);
    if (!surface) ::munmap(mapped, size);
    return Raster(surface);
}

}  // namespace

bool IsKept(const Raster& raster) {
    // Only a kept raster has pixels it did not allocate: its file's mapping, after the header.
    return raster && (raster->flags & SDL_PREALLOC);
}

void RasterDeleter::operator()(SDL_Surface* raster) const {
    // Unmapped first, since the address and length are worked out from the surface's own fields.
    // SDL does not free pixels marked SDL_PREALLOC, so the two releases do not overlap.
    if (raster->flags & SDL_PREALLOC)
        ::munmap(static_cast<char*>(raster->pixels) - sizeof(Header),
                 sizeof(Header) + static_cast<std::size_t>(raster->pitch) * raster->h);
    SDL_FreeSurface(raster);
}

void PictureCache::SetFolder(const std::string& folder, std::uintmax_t maxBytes) {
    folder_.clear();
    maxBytes_ = maxBytes;
    readOnly_ = false;
    if (folder.empty()) return;
    // The trim deletes files here: a folder that is a link could be any of the player's.
    const fs::path path(folder);
    std::string why;
    if (!MakeOwnFolders(path.parent_path().string(), path.filename().string(), why)) {
        Debug::LogWarningOnce("picture cache " + folder, "pictures are not kept on disk: {}", why);
        return;
    }
    folder_ = folder;
}

void PictureCache::ReadOnlyFrom(const std::string& folder) {
    folder_.clear();
    readOnly_ = true;
    std::error_code error;
    if (!folder.empty() && fs::is_directory(fs::symlink_status(folder, error))) folder_ = folder;
}

std::uint64_t PictureCache::KeyOf(std::string_view svg, std::string_view variant) {
    SDL_version linked = *IMG_Linked_Version();
    const std::string rasteriser =
        fmt::format("{}.{}.{}:{}:", linked.major, linked.minor, linked.patch, variant);
    // The variant and rasteriser version are hashed before the SVG, so a change in either gives a
    // new key and the old file is simply no longer found.
    return Fnv1a(svg, Fnv1a(rasteriser, 0xcbf29ce484222325ull));
}

std::string PictureCache::PathOf(std::uint64_t key) const {
    return fmt::format("{}/{:0{}x}{}", folder_, key, kKeyDigits, kExtension);
}

Raster PictureCache::Find(std::uint64_t key) const {
    if (!enabled()) return nullptr;
    const std::string path = PathOf(key);
    std::uintmax_t size = 0;
    FileRead failure;
    // Not through a link: a raster used is touched, and a file elsewhere is not the cache's.
    const int fd = OpenRegularFile(path, Links::Refuse, size, failure);
    if (fd < 0) return nullptr;
    Raster surface = MapRaster(fd, size, key);
    // Used now: the last to go when the folder is trimmed.
    if (surface && !readOnly_) ::futimens(fd, nullptr);
    ::close(fd);
    return surface;
}

void PictureCache::Keep(std::uint64_t key, SDL_Surface* rgba) const {
    if (!enabled() || readOnly_ || !rgba || rgba->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    const std::string path = PathOf(key);
    // One temporary name per thread: two threads may keep the same raster at once.
    const std::string temp =
        fmt::format("{}{}{}", path, kTemporary, static_cast<unsigned long>(SDL_ThreadID()));
    const int fd = CreateFileAfresh(temp);
    if (fd < 0) return;
    const Header header{kMagic, key, rgba->w, rgba->h};
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    bool ok = WriteAll(fd, &header, sizeof header);
    for (int y = 0; ok && y < rgba->h; ++y)
        ok = WriteAll(
            fd, static_cast<const char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            row);
    ok = ::close(fd) == 0 && ok;
    // No fsync: a raster lost or cut short by a crash is refused by its size and made again.
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) ::unlink(temp.c_str());
}

void PictureCache::Trim() const {
    if (!enabled() || readOnly_) return;
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        // Only the cache's own files, by their names, and never through a link.
        std::error_code each;
        if (!fs::is_regular_file(entry.symlink_status(each))) continue;
        const OwnName kind = NameKind(entry.path().filename().string());
        if (kind == OwnName::Leftover) fs::remove(entry.path(), each);
        if (kind != OwnName::Raster) continue;
        const Kept file{entry.last_write_time(each), entry.file_size(each), entry.path()};
        if (each) continue;
        total += file.bytes;
        kept.push_back(file);
    }
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& file : kept) {
        if (total <= maxBytes_) break;
        if (fs::remove(file.path, error)) total -= file.bytes;
    }
}

}  // namespace engine
