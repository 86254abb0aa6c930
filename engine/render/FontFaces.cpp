/*
 * Keeps fonts open as SDL_ttf faces, one for each path and face index, and measures and rasterises
 * text on them. FontFaces::At finds or opens a face and sets it to the size and style asked for,
 * so one face serves many sizes in turn. A FontFaces object has no lock of its own and belongs to
 * one thread at a time; only opening and closing are guarded across threads.
 */
#include "engine/render/FontFaces.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <mutex>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// More font files than a game uses; past it the faces are opened afresh.
constexpr std::size_t kMaxFaces = 8;

// SDL_ttf opens its faces on one shared FreeType library, which does not allow faces to be opened
// or closed by several threads at once.
std::mutex& FaceLock() {
    static std::mutex lock;
    return lock;
}

void AppendNumber(std::string& key, int value) {
    // Enough for any 32-bit int, whose longest form, -2147483648, has 11 characters.
    char digits[16];
    key.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    key += ':';
}
}  // namespace

TTF_Font* OpenFace(const std::string& path, int pixelSize, long faceIndex) {
    std::lock_guard hold(FaceLock());
    return TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
}

void CloseFace(TTF_Font* face) {
    std::lock_guard hold(FaceLock());
    TTF_CloseFont(face);
}

// Face 0 of a.ttf at size 24, style value 0 and text Hi gives a.ttf:0:24:0:Hi. Reusing key spares
// an allocation for each run.
void MakeTextKey(std::string& key, std::string_view text, const Font& font, int pixelSize,
                 FontStyle style) {
    key.clear();
    key += font.path;
    key += ':';
    AppendNumber(key, font.faceIndex);
    AppendNumber(key, pixelSize);
    AppendNumber(key, static_cast<int>(style));
    key += text;
}

// Empty text has width 0 but still the height of a line. The copy in scratch is needed because
// SDL_ttf wants a terminated string, which a view need not be.
Vector2 MeasureRun(TTF_Font* face, std::string_view text, std::string& scratch) {
    int w = 0, h = 0;
    scratch.assign(text);
    if (!text.empty()) TTF_SizeUTF8(face, scratch.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(face))};
}

SDL_Surface* RasteriseRun(TTF_Font* face, std::string_view text, std::string& scratch) {
    scratch.assign(text);
    return TTF_RenderUTF8_Blended(face, scratch.c_str(), SDL_Color{255, 255, 255, 255});
}

FontFaces::~FontFaces() {
    CloseAll();
}

void FontFaces::CloseAll() {
    for (Face& f : faces_)
        if (f.face) CloseFace(f.face);
    faces_.clear();
}

std::size_t FontFaces::openCount() const {
    return std::count_if(faces_.begin(), faces_.end(), [](const Face& f) { return f.face; });
}

// Takes over open faces this object lacks, while there is room. Clearing the offered pointer
// passes on ownership; without it CloseAll below would close a face now in use here.
void FontFaces::Adopt(FontFaces& other) {
    for (Face& offered : other.faces_) {
        const bool known = std::any_of(faces_.begin(), faces_.end(), [&](const Face& f) {
            return f.font.faceIndex == offered.font.faceIndex && f.font.path == offered.font.path;
        });
        if (known || !offered.face || faces_.size() >= kMaxFaces) continue;
        faces_.push_back(offered);
        offered.face = nullptr;
    }
    other.CloseAll();
}

// The pointer is good only until a later call: another size or style changes the same face, and a
// ninth font closes all eight before it is opened. A font that failed to open keeps its entry with
// a null face, so it is not tried again until the entries are cleared.
TTF_Font* FontFaces::At(const Font& font, int pixelSize, FontStyle style) {
    auto it = std::find_if(faces_.begin(), faces_.end(), [&](const Face& f) {
        return f.font.faceIndex == font.faceIndex && f.font.path == font.path;
    });
    if (it == faces_.end()) {
        if (faces_.size() >= kMaxFaces) CloseAll();
        Face opened{font};
        if (!font.path.empty()) opened.face = OpenFace(font.path, pixelSize, font.faceIndex);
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
            if (!quiet_)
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
