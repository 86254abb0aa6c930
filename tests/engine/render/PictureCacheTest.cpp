#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/render/PictureCache.h"
#include "tests/ResetFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PictureCacheTest : public ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        folder = fs::temp_directory_path() / ("ng-picture-cache-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        ResetTest::TearDown();
    }

    // A 4x4 raster of one colour.
    static Raster Square(Uint32 argb) {
        Raster raster(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(raster.get(), nullptr, argb);
        return raster;
    }
    static Uint32 FirstPixel(const Raster& raster) {
        return *static_cast<const Uint32*>(raster->pixels);
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        // Throws when the folder doesn't exist, so something must have been kept first. The order
        // is unspecified, which is why front() is used only while there is a single file.
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path());
        return files;
    }

    fs::path folder;
};

// How many pages of a file are in memory: each one the cache read or mapped.
std::size_t PagesInMemory(const fs::path& file) {
    const auto size = static_cast<std::size_t>(fs::file_size(file));
    const int fd = ::open(file.c_str(), O_RDONLY);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    std::vector<unsigned char> pages((size + 4095) / 4096);
    const bool ok = mapped != MAP_FAILED && ::mincore(mapped, size, pages.data()) == 0;
    if (mapped != MAP_FAILED) ::munmap(mapped, size);
    return ok ? static_cast<std::size_t>(std::count_if(pages.begin(), pages.end(),
                                                       [](unsigned char p) { return p & 1; }))
              : pages.size();
}

TEST_F(PictureCacheTest, KeepsRastersByKeyAndRefusesDamagedFiles) {
    PictureCache cache;
    EXPECT_FALSE(cache.Find(1)) << "off without a folder";
    cache.SetFolder(folder.string());
    // The key must change with either part, the art's text or the size asked for.
    const std::uint64_t key = PictureCache::KeyOf("<svg/>", "4:4:");
    EXPECT_NE(key, PictureCache::KeyOf("<svg/>", "8:8:"));
    EXPECT_NE(key, PictureCache::KeyOf("<svg />", "4:4:"));
    EXPECT_FALSE(cache.Find(key));

    cache.Keep(key, Square(0xff2040c0).get());
    Raster found = cache.Find(key);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->w, 4);
    EXPECT_EQ(found->h, 4);
    EXPECT_EQ(found->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(FirstPixel(found), 0xff2040c0u);
    found.reset();

    // A file cut short (a crash while writing), one of another key under this name, and
    // plain garbage are each taken as no raster.
    ASSERT_EQ(Files().size(), 1u);
    const fs::path file = Files().front();
    const auto whole = fs::file_size(file);
    fs::resize_file(file, whole - 1);
    EXPECT_FALSE(cache.Find(key));
    // Keeping must replace the damaged file and not take its presence as done.
    cache.Keep(key, Square(0xff2040c0).get());
    EXPECT_EQ(fs::file_size(file), whole) << "kept again whole";
    fs::copy_file(file, folder / "copy");
    // The name now says key 7 while the content was written for another key, so the name alone
    // can't be what Find goes by.
    fs::rename(folder / "copy", fs::path(file).replace_filename("0000000000000007.px"));
    EXPECT_FALSE(cache.Find(7));
    // The garbage has the full length, so a check of the file's size would let it through.
    std::ofstream(file, std::ios::trunc) << std::string(whole, 'x');
    EXPECT_FALSE(cache.Find(key));
}

TEST_F(PictureCacheTest, TrimKeepsTheMostRecentlyUsedWithinItsBound) {
    PictureCache sizing;
    sizing.SetFolder(folder.string());
    sizing.Keep(1, Square(0).get());
    // Rasters of equal size give files of equal size, so the bound below is exactly three of them.
    const auto each = fs::file_size(Files().front());
    fs::remove_all(folder);

    PictureCache cache;
    cache.SetFolder(folder.string(), 3 * each);
    const auto now = fs::file_time_type::clock::now();
    for (std::uint64_t key = 1; key <= 5; ++key) {
        cache.Keep(key, Square(0).get());
        // Kept in the order 1..5, one hour apart.
        for (const fs::path& file : Files())
            if (file.filename().string().find(std::to_string(key) + ".px") != std::string::npos)
                fs::last_write_time(file, now - std::chrono::hours(10 - key));
    }
    // Key 1 was the oldest at nine hours and is still found, so passing the bound removes nothing
    // before Trim runs.
    ASSERT_TRUE(cache.Find(1)) << "a raster used is the most recent again";
    std::ofstream(folder / "0000000000000009.px.tmp-12") << "cut short";

    cache.Trim();
    // From newest to oldest the order is 1, 5, 4, 3, 2, so 3 and 2 go. The half-written temporary
    // file goes too, though it is the newest of all.
    EXPECT_EQ(Files().size(), 3u);
    EXPECT_TRUE(cache.Find(1));
    EXPECT_FALSE(cache.Find(2));
    EXPECT_FALSE(cache.Find(3));
    EXPECT_TRUE(cache.Find(4));
    EXPECT_TRUE(cache.Find(5));
}

// A file under a raster's name with a sound header but of another size (a sparse file of 64 MB
// here) is refused from its header and size alone: its pages are never read.
TEST_F(PictureCacheTest, AFileOfTheWrongSizeIsRefusedUnread) {
    PictureCache cache;
    cache.SetFolder(folder.string());
    cache.Keep(5, Square(0).get());
    const fs::path file = Files().front();
    fs::resize_file(file, 64u << 20);
    ASSERT_LT(PagesInMemory(file), 100u);
    EXPECT_FALSE(cache.Find(5));
    EXPECT_LT(PagesInMemory(file), 100u) << "of " << (64u << 20) / 4096;
}

// The trim deletes only the cache's own files, by their names; a cache folder that is a link
// (to a folder of the player's photos) is not used at all.
TEST_F(PictureCacheTest, ThePlayersOwnFilesAreNeverDeleted) {
    fs::create_directories(folder / "photos");
    for (const char* name :
         {"photo.jpg", "0123456789abcdef.jpg", "x.px", "0123456789abcdef.px.tmp-x"})
        std::ofstream(folder / "photos" / name) << "the player's";
    PictureCache cache;
    cache.SetFolder((folder / "photos").string(), 0);
    cache.Keep(3, Square(0).get());
    std::ofstream(folder / "photos/0000000000000009.px.tmp-12") << "cut short";
    cache.Trim();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder / "photos"))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"0123456789abcdef.jpg", "0123456789abcdef.px.tmp-x",
                                              "photo.jpg", "x.px"}));

    fs::create_directory_symlink(folder / "photos", folder / "linked");
    PictureCache linked;
    linked.SetFolder((folder / "linked").string(), 0);
    EXPECT_FALSE(linked.enabled());
    linked.Keep(4, Square(0).get());
    linked.Trim();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "photos"), {}), 4);
}

// Rasters shipped with the game are read, never changed: nothing is kept, trimmed or touched
// there, and a folder that is missing, a link or a file is not used.
TEST_F(PictureCacheTest, AShippedFolderIsOnlyRead) {
    PictureCache making;
    making.SetFolder(folder.string());
    making.Keep(6, Square(0xff102030).get());
    const fs::path file = Files().front();
    const auto made = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, made);

    PictureCache shipped;
    shipped.ReadOnlyFrom(folder.string());
    ASSERT_TRUE(shipped.enabled());
    const Raster found = shipped.Find(6);
    ASSERT_TRUE(found);
    EXPECT_EQ(FirstPixel(found), 0xff102030u);
    shipped.Keep(7, Square(0).get());
    shipped.Trim();
    EXPECT_EQ(Files(), std::vector<fs::path>{file});
    EXPECT_EQ(fs::last_write_time(file), made);

    fs::create_directory_symlink(folder, folder.string() + "-link");
    for (const std::string& other :
         {std::string(), folder.string() + "-link", folder.string() + "/none", file.string()}) {
        PictureCache unused;
        unused.ReadOnlyFrom(other);
        EXPECT_FALSE(unused.enabled()) << other;
    }
    fs::remove(folder.string() + "-link");
}

}  // namespace
