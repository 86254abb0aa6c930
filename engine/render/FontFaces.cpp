#include "engine/render/FontFaces.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// More font files than a game uses; past it the faces are opened afresh.
constexpr std::size_t kMaxFaces = 8;
}  // namespace

FontFaces::~FontFaces() {
    CloseAll();
}

void FontFaces::CloseAll() {
    for (Face& f : faces_)
        if (f.face) TTF_CloseFont(f.face);
    faces_.clear();
}

std::size_t FontFaces::openCount() const {
    return std::count_if(faces_.begin(), faces_.end(), [](const Face& f) { return f.face; });
}

TTF_Font* FontFaces::At(const Font& font, int pixelSize, FontStyle style) {
    auto it = std::find_if(faces_.begin(), faces_.end(), [&](const Face& f) {
        return f.font.faceIndex == font.faceIndex && f.font.path == font.path;
    });
    if (it == faces_.end()) {
        if (faces_.size() >= kMaxFaces) CloseAll();
        Face opened{font};
        if (!font.path.empty())
            opened.face = TTF_OpenFontIndex(font.path.c_str(), pixelSize, font.faceIndex);
        if (!opened.face && !warned_) {
            Debug::LogError("font \"{}\" cannot be opened: {}", font.path, TTF_GetError());
            warned_ = true;
        }
        opened.pixelSize = pixelSize;
        faces_.push_back(std::move(opened));
        it = faces_.end() - 1;
    }
    if (!it->face) return nullptr;
    if (it->pixelSize != pixelSize) {
        if (TTF_SetFontSize(it->face, pixelSize) != 0) {
            Debug::LogError("font \"{}\" cannot take the size {}: {}", font.path, pixelSize,
                            TTF_GetError());
            it->pixelSize = 0;  // unknown now: set again next time
            return nullptr;
        }
        it->pixelSize = pixelSize;
    }
    if (it->style != style) {
        TTF_SetFontStyle(it->face, style == FontStyle::Bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        it->style = style;
    }
    return it->face;
}

}  // namespace engine
