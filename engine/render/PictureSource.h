#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/data/PictureRef.h"
#include "engine/input/Vector2.h"

struct SDL_Surface;

namespace engine {

class Material;

// The SVG art behind picture references: assets/art/<name>.svg, read once and rasterised on
// demand. A missing or broken picture is reported once in the log and then draws nothing.
class PictureSource {
  public:
    // The SVG's own size from its width/height or viewBox; zero when unknown.
    Vector2 NaturalSize(PictureRef picture);
    // A new RGBA surface of the picture fitted into width x height (aspect kept), graded by
    // the material; null on failure. The caller frees it.
    SDL_Surface* Rasterise(PictureRef picture, int width, int height, const Material* material);
    // The art name, or nullopt (logged once) for a reference of no picture.
    std::optional<std::string> NameOf(PictureRef picture);

    // The same in steps, for rasterising on other threads: the SVG text of the picture (null
    // when it has none; stays valid until Broken), the raster of a text (safe on any thread,
    // with the reason in `error` on failure), and the report of a picture that failed.
    const std::string* Svg(PictureRef picture);
    static SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height,
                                     const Material* material, std::string& error);
    void Broken(PictureRef picture, const std::string& error);
    // Rows of the same raster, so a large picture is rasterised in parts side by side: how
    // many rows the whole has (0 when the SVG declares no size to cut), and the raster of
    // `rows` rows from `firstRow`.
    static int RowsOf(const std::string& svg, int width, int height);
    // The raster keeps the picture's shape: asked for a wider box, it is narrower than `width`.
    static int ColumnsOf(const std::string& svg, int width, int height);
    static SDL_Surface* RasteriseSvgRows(const std::string& svg, int width, int height,
                                         int firstRow, int rows, const Material* material,
                                         std::string& error);

  private:
    void Fail(const std::string& what, const std::string& message);

    std::unordered_map<int, std::string> svg_;
    std::unordered_map<int, Vector2> natural_;
    std::unordered_set<std::string> failed_;
};

}  // namespace engine
