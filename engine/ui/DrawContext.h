#pragma once

#include <string_view>

#include "engine/data/PictureRef.h"
#include "engine/ui/Font.h"
#include "engine/ui/Geometry.h"

namespace engine {

class Material;

// Four corners on screen in pixels (y-up): bottom-left, bottom-right, top-right, top-left, with
// the texture coordinates (0..1, v down from the top) at each corner.
struct ScreenQuad {
    Vector2 corner[4];
    Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
};

// What a graphic may ask of the renderer. Graphics do their own geometry; the renderer owns
// the textures (pictures rasterised at the asked size, text runs) and their caches.
class DrawContext {
  public:
    virtual ~DrawContext() = default;
    virtual void FillQuad(const ScreenQuad& quad, Color color) = 0;
    // The picture's own size (its SVG viewport) in pixels; zero when it cannot be read.
    virtual Vector2 NaturalSize(PictureRef picture) = 0;
    // `pixelSize` is the size to rasterise the picture at; the quad may show a part of it.
    virtual void DrawPicture(PictureRef picture, Vector2 pixelSize, const Material* material,
                             const ScreenQuad& quad, Color color) = 0;
    // Natural size in pixels of one line of text: width and line height.
    virtual Vector2 MeasureText(std::string_view text, const Font& font, int pixelSize,
                                FontStyle style) = 0;
    // One line of text stretched over the quad (normally its natural size).
    virtual void DrawText(std::string_view text, const Font& font, int pixelSize, FontStyle style,
                          const ScreenQuad& quad, Color color) = 0;
};

// The pixel size a picture or a font is rasterised at for a wanted size: exact up to 64, then
// rounded up in steps (8 to 256, 16 to 1024, 32 beyond), so a growing or shrinking animation
// reuses a few rasters instead of making one per frame. The raster is stretched to the quad.
int RasterSize(float pixels);

// The quad of a local rectangle under a map to the screen.
ScreenQuad QuadOf(const Affine2& toScreen, const Rect& local);

}  // namespace engine
