#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

struct RasterDeleter {
    void operator()(SDL_Surface* raster) const;
};
// An ARGB8888 raster: made by the rasteriser, or a kept one whose pixels are mapped from its file.
using Raster = std::unique_ptr<SDL_Surface, RasterDeleter>;
// Whether its pixels are mapped from a kept file.
bool IsKept(const Raster& raster);

// Rasterised pictures kept on disk between runs: a start finds the pixels of its first frame
// there instead of rasterising the art again, which takes longer than everything else it does.
// Each raster is one file named by a hash of the SVG's bytes and of what else shapes its pixels
// (size, grade, the rasteriser's version). It is only a cache: a file that is damaged, missing
// or cannot be written means the picture is rasterised as before.
class PictureCache {
  public:
    // Files beyond this many bytes go, the least recently used first.
    static constexpr std::uintmax_t kMaxBytes = 128ull << 20;

    // Off until a folder is given (made when needed in the one holding it); "" turns it off,
    // and so does a folder that is a link, or anything but a folder, under that name.
    void SetFolder(const std::string& folder, std::uintmax_t maxBytes = kMaxBytes);
    // Only reads the rasters of `folder`, which is not the cache's to change (those shipped
    // with the game); "" or anything but a folder turns it off.
    void ReadOnlyFrom(const std::string& folder);
    bool enabled() const { return !folder_.empty(); }

    // The key of a raster of `svg`; `variant` holds its size and grade.
    static std::uint64_t KeyOf(std::string_view svg, std::string_view variant);
    // The kept raster of `key`, or null. Safe on any thread.
    Raster Find(std::uint64_t key) const;
    // Keeps an ARGB8888 raster under `key` (not in a read-only folder); a failure is silent.
    // Safe on any thread.
    void Keep(std::uint64_t key, SDL_Surface* rgba) const;
    // Removes the least recently used files beyond the folder's bound, and leftovers of broken
    // writes.
    void Trim() const;

  private:
    std::string PathOf(std::uint64_t key) const;

    std::string folder_;
    std::uintmax_t maxBytes_ = kMaxBytes;
    bool readOnly_ = false;
};

}  // namespace engine
