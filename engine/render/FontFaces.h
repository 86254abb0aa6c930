#pragma once

#include <vector>

#include "engine/ui/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One open face per font file, set to the size and style each caller asks for. A CJK face
// holds megabytes of tables, so opening it again for each size and style costs tens of
// megabytes and a file read each time; switching a face's size only drops its glyph cache.
class FontFaces {
  public:
    FontFaces() = default;
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // The face of `font` at that pixel size and style; null (logged once) when it cannot open.
    TTF_Font* At(const Font& font, int pixelSize, FontStyle style);
    std::size_t openCount() const;

  private:
    struct Face {
        Font font;
        TTF_Font* face = nullptr;  // null: remembered as unopenable
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
    };
    void CloseAll();

    std::vector<Face> faces_;
    bool warned_ = false;
};

}  // namespace engine
