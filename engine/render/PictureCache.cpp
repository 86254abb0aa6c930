/*
 * Stores rasters as files of a small header followed by tightly packed ARGB8888 rows, and gives
 * them back as surfaces whose pixels lie directly in a file mapping. A key derived from the SVG
 * and its variant names the file and is repeated in the header, so a lookup can check what it
 * opened. Keeping writes to a temporary file and renames it into place; finding refreshes the
 * file's time, which trimming uses to choose what goes. The deleter works back from the pixels to
 * the mapping, so it depends on the same header layout.
 */
#include "engine/render/PictureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 8> kMagic{'N', 'G', 'R', 'A', 'S', 'T', 'E', '2'};
constexpr const char* kExtension = ".px";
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

bool WriteExactly(int fd, const void* from, std::size_t size) {
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        // A write may take fewer bytes than asked: if 60 of 100 go out, the next turn starts at
        // byte 60 with 40 left. A result of zero counts as failure, so the loop cannot spin.
        const ssize_t n = ::write(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The pixels are mapped, not read: the texture made of them is the only copy.
Raster MapRaster(int fd, std::uint64_t key) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || static_cast<std::size_t>(info.st_size) < sizeof(Header))
        return nullptr;
    const auto size = static_cast<std::size_t>(info.st_size);
    // The mapping is read-only, so code that alters a found raster's pixels in place would crash.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (mapped == MAP_FAILED) return nullptr;
    Header header{};
    std::memcpy(&header, mapped, sizeof header);
    const std::size_t row = static_cast<std::size_t>(header.width) * 4;
    // The sides are checked before the file size is compared, so a negative or huge side never
    // reaches the multiplication by height. A 100 x 50 raster must be exactly 24 + 400 * 50 =
    // 20024 bytes.
    const bool sound = header.magic == kMagic && header.key == key && header.width > 0 &&
                       header.height > 0 && header.width <= kLargestSide &&
                       header.height <= kLargestSide &&
                       size == sizeof header + row * static_cast<std::size_t>(header.height);
    SDL_Surface* surface =
        sound ? SDL_CreateRGBSurfaceWithFormatFrom(static_cast<char*>(mapped) + sizeof header,
                                                   header.width, header.height, 32,
                                                   static_cast<int>(row), SDL_PIXELFORMAT_ARGB8888)
              : nullptr;
    // On success the mapping passes to the surface and its deleter; without a surface nobody else
    // would release it.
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
    folder_ = folder;
    maxBytes_ = maxBytes;
    if (folder_.empty()) return;
    std::error_code error;
    fs::create_directories(folder_, error);
    // A folder that cannot be made turns the cache off instead of failing on each later call.
    if (error) folder_.clear();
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
    return fmt::format("{}/{:016x}{}", folder_, key, kExtension);
}

Raster PictureCache::Find(std::uint64_t key) const {
    if (!enabled()) return nullptr;
    const std::string path = PathOf(key);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    Raster surface = MapRaster(fd, key);
    if (surface) ::futimens(fd, nullptr);  // used now: the last to go when the folder is trimmed
    ::close(fd);
    return surface;
}

void PictureCache::Keep(std::uint64_t key, SDL_Surface* rgba) const {
    // The header records no pixel format, so any other format would be read back with wrong
    // colours.
    if (!enabled() || !rgba || rgba->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const std::string path = PathOf(key);
    // One temporary name per thread: two threads may keep the same raster at once.
    const std::string temp =
        fmt::format("{}.tmp-{}", path, static_cast<unsigned long>(SDL_ThreadID()));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const Header header{kMagic, key, rgba->w, rgba->h};
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    bool ok = WriteExactly(fd, &header, sizeof header);
    // Written row by row because the surface's pitch may exceed its width: a row 10 pixels wide
    // gives 40 bytes even when the pitch is 64.
    for (int y = 0; ok && y < rgba->h; ++y)
        ok = WriteExactly(
            fd, static_cast<const char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            row);
    // Closing comes first in the expression so that the descriptor is released even after a failed
    // write; an error reported at closing also counts.
    ok = ::close(fd) == 0 && ok;
    // No fsync: a raster lost or cut short by a crash is refused by its size and made again.
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) ::unlink(temp.c_str());
}

void PictureCache::Trim() const {
    if (!enabled()) return;
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        std::error_code each;
        if (!entry.is_regular_file(each)) continue;
        // Temporary names end in ".px.tmp-" and a number, so their extension differs from ".px".
        // Any other regular file in the folder is deleted too, so the folder must hold nothing but
        // the cache.
        if (entry.path().extension() != kExtension) {
            fs::remove(entry.path(), each);  // a write cut short
            continue;
        }
        const Kept file{entry.last_write_time(each), entry.file_size(each), entry.path()};
        if (each) continue;
        total += file.bytes;
        kept.push_back(file);
    }
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& file : kept) {
        // With a bound of 128 MB and files of 60, 50 and 40 MB from oldest to newest, removing the
        // first brings 150 down to 90 and the rest stay. A file that cannot be removed still
        // counts, so the next one goes.
        if (total <= maxBytes_) break;
        if (fs::remove(file.path, error)) total -= file.bytes;
    }
}

}  // namespace engine
