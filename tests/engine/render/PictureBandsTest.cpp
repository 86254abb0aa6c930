/*
 * Checks that an SVG rasterised in separate bands of rows gives the same picture as rasterising it
 * in one go. RowsOf and ColumnsOf foretell the size of the whole raster, and RasteriseSvgRows
 * draws a run of those rows. A row count of 0 says that the picture can't be cut, so a caller has
 * to ask before splitting.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/render/PictureCache.h"
#include "engine/render/PictureSource.h"

using namespace engine;

namespace {

// Curves, a gradient, thin strokes and a view box that starts off the origin in its own units.
const std::string kArt =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="760" viewBox="100 50 550 380">)svg"
    R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
    R"svg(<stop offset="0%" stop-color="#203060"/><stop offset="100%" stop-color="#e08030"/>)svg"
    R"svg(</linearGradient></defs><rect x="100" y="50" width="550" height="380" fill="url(#g)"/>)svg"
    R"svg(<circle cx="375" cy="240" r="150" fill="#f0d040" fill-opacity="0.8"/>)svg"
    R"svg(<path d="M120 400 C 250 60, 500 420, 630 70" stroke="#ffffff" stroke-width="1.5" )svg"
    R"svg(fill="none"/></svg>)svg";

TEST(PictureBands, BandsOfRowsMakeTheWholePicture) {
    std::string error;
    Raster whole(PictureSource::RasteriseSvg(kArt, 1100, 768, nullptr, error));
    ASSERT_TRUE(whole) << error;
    // The 1100x760 art is limited by the box's width, so 760 of the 768 rows are used and the cuts
    // fall at 253 and 380.
    const int rows = PictureSource::RowsOf(kArt, 1100, 768);
    ASSERT_EQ(rows, whole->h);
    int worst = 0, differing = 0;
    for (const int cut : {rows / 3, rows / 2}) {  // bands meeting at an odd row and an even one
        Raster top(PictureSource::RasteriseSvgRows(kArt, 1100, 768, 0, cut, nullptr, error));
        Raster bottom(
            PictureSource::RasteriseSvgRows(kArt, 1100, 768, cut, rows - cut, nullptr, error));
        ASSERT_TRUE(top && bottom) << error;
        ASSERT_EQ(top->w, whole->w);
        ASSERT_EQ(top->h, cut);
        ASSERT_EQ(bottom->h, rows - cut);
        for (int y = 0; y < rows; ++y) {
            const SDL_Surface* part = y < cut ? top.get() : bottom.get();
            const auto* a = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch;
            // The bottom band counts its rows from its own top: with the cut at 253, row 300 of
            // the whole is row 47 there. Each surface steps by its own pitch, as its rows may be
            // padded.
            const auto* b =
                static_cast<const Uint8*>(part->pixels) + (y < cut ? y : y - cut) * part->pitch;
            int rowDiffering = 0;
            // Four bytes a pixel, compared channel by channel. Curves and strokes may round a
            // little differently in a band, so a byte counts only when it is off by more than 8.
            for (int i = 0; i < whole->w * 4; ++i) {
                const int d = std::abs(a[i] - b[i]);
                worst = std::max(worst, d);
                rowDiffering += d > 8;
            }
            differing += rowDiffering;
            // The limit is held per row because a bad join gathers its differences in one row,
            // where a total over the picture could hide them. Fewer than 16 bytes is less than
            // four whole pixels.
            EXPECT_LT(rowDiffering, 16) << "a seam at row " << y << ", cut at " << cut;
        }
    }
    EXPECT_LT(differing, 200) << "largest difference " << worst;
}

// Drawn into a box of another shape, the bands keep the picture's shape as the whole raster does.
TEST(PictureBands, ABoxOfAnotherShapeGivesTheWholeRastersSize) {
    std::string error;
    // The first box is limited by its height (768 / 760, so about 1112 columns), the second by its
    // width.
    for (const auto& [width, height] : {std::pair{2400, 768}, std::pair{1100, 1500}}) {
        Raster whole(PictureSource::RasteriseSvg(kArt, width, height, nullptr, error));
        ASSERT_TRUE(whole) << error;
        EXPECT_EQ(PictureSource::ColumnsOf(kArt, width, height), whole->w) << width;
        EXPECT_EQ(PictureSource::RowsOf(kArt, width, height), whole->h) << width;
    }
}

// A view of another shape than the size, or placed by its own rule, is not cut.
TEST(PictureBands, OnlyAViewOfTheSizesShapeIsCut) {
    // Filling 100x100 from a 50x80 view would need a scale of 2 across but 1.25 down.
    const std::string tall =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 50 80">)svg"
        R"svg(<rect width="50" height="80" fill="#ff0000"/></svg>)svg";
    const std::string placed =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" )svg"
        R"svg(preserveAspectRatio="none"><rect width="100" height="100" fill="#ff0000"/></svg>)svg";
    // With no width or height there is no size to compare the view with.
    const std::string unsized =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"></svg>)svg";
    for (const std::string& svg : {tall, placed, unsized})
        EXPECT_EQ(PictureSource::RowsOf(svg, 400, 400), 0) << svg;
}

}  // namespace
