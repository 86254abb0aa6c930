// A kept picture's file as found in the cache folder, under the name of the key its header
// names: it is mapped as a raster only when it is one whole, and that raster keeps back to
// the very same bytes. The trim afterwards keeps the folder within its bound.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"
#include "engine/render/PictureCache.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

constexpr std::size_t kKeyAt = 8;  // after the header's magic

std::string KeptFile(const std::string& folder, std::uint64_t key) {
    return fmt::format("{}/{:016x}.px", folder, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchFolder() + "/pictures";
    static engine::PictureCache cache = [] {
        engine::Debug::SetConsoleEnabled(false);
        engine::PictureCache made;
        made.SetFolder(folder, 0);
        return made;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::uint64_t key = 0;
    if (size >= kKeyAt + sizeof key) std::memcpy(&key, data + kKeyAt, sizeof key);
    fuzz::WriteBytes(KeptFile(folder, key), bytes);

    if (engine::Raster raster = cache.Find(key)) {
        if (!engine::IsKept(raster) || raster->pitch != raster->w * 4) std::abort();
        // Every pixel is read, so a raster larger than its file would fault here.
        std::uint32_t sum = 0;
        const auto* pixels = static_cast<const std::uint8_t*>(raster->pixels);
        for (std::size_t i = 0; i < static_cast<std::size_t>(raster->pitch) * raster->h; ++i)
            sum += pixels[i];
        (void)sum;
        cache.Keep(key, raster.get());
        raster.reset();
        if (engine::ReadWholeFile(KeptFile(folder, key)) != bytes) std::abort();
    }
    cache.Trim();
    std::uintmax_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left += entry.file_size();
    if (left > 0) std::abort();  // the bound is 0 bytes
    fuzz::EmptyFolder(folder);
    engine::Debug::TakeCaptured();
    return 0;
}
