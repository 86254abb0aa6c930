#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Vector2.h"
#include "engine/ui/Font.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

// One open face per font file, set to the size and style each caller asks for. A CJK face
// holds megabytes of tables, so opening it again for each size and style costs tens of
// megabytes and a file read each time; switching a face's size only drops its glyph cache.
class FontFaces {
  public:
    // `reportFailures`: a face that cannot be opened or sized is logged (once).
    explicit FontFaces(bool reportFailures = true)
        : warned_(!reportFailures), quiet_(!reportFailures) {}
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // The face of `font` at that pixel size and style; null (logged once) when it cannot open.
    TTF_Font* At(const Font& font, int pixelSize, FontStyle style);
    std::size_t openCount() const;
    // Takes over the faces of `other` that this one lacks; `other` closes the rest.
    void Adopt(FontFaces& other);
    void CloseAll();

  private:
    struct Face {
        Font font;
        TTF_Font* face = nullptr;  // null: remembered as unopenable
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
    };

    std::vector<Face> faces_;
    bool warned_ = false;
    bool quiet_ = false;
};

// FreeType opens and closes the faces of its library one thread at a time; faces once open
// may each be used on its own thread.
TTF_Font* OpenFace(const std::string& path, int pixelSize, long faceIndex);
void CloseFace(TTF_Font* face);

// The cache key of a text run, written into `key`: its font, size, style and text.
void MakeTextKey(std::string& key, std::string_view text, const Font& font, int pixelSize,
                 FontStyle style);
// A run's size as drawn: its width and the face's line height. `scratch` holds the run as the
// C string SDL_ttf reads.
Vector2 MeasureRun(TTF_Font* face, std::string_view text, std::string& scratch);
// A run in white on transparent; null when it cannot be rasterised.
SDL_Surface* RasteriseRun(TTF_Font* face, std::string_view text, std::string& scratch);

}  // namespace engine
