/*
 * Turns picture references into pixels: a reference gives a name, the name a file, and its text is
 * held in memory and rasterised at the size asked for. A caller either does this in one call, or
 * fetches the text, rasterises it whole or in bands of rows on other threads, and reports a
 * failure back. The rasterising functions are static and touch no members, while the other methods
 * share unsynchronised maps of texts, sizes and failed names. A name that has failed is not loaded
 * again. Bands are made by rewriting the SVG's root element so that each is a smaller picture at
 * the same scale.
 */
#include "engine/render/PictureSource.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/AtomicFile.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Material.h"

namespace engine {

namespace {

// Where attribute `name` stands on the root element: from its name to its value's closing
// quote, and its value's quotes; nullopt when it has none.
struct AttributeAt {
    std::size_t name, open, close;
};
// A plain text search, so a hit counts only with white space before it and an equals sign after
// it. In `<svg stroke-width="2" width="40"`, the first "width" follows a hyphen and is passed
// over. The value ends at the same kind of quote that opened it.
std::optional<AttributeAt> FindAttribute(const std::string& root, const std::string& name) {
    for (std::size_t at = root.find(name); at != std::string::npos; at = root.find(name, at + 1)) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(root[at - 1]));
        std::size_t p = at + name.size();
        while (p < root.size() && std::isspace(static_cast<unsigned char>(root[p])))
            ++p;
        if (!starts || p >= root.size() || root[p] != '=') continue;
        const std::size_t open = root.find_first_of("\"'", p);
        if (open == std::string::npos) return std::nullopt;
        const std::size_t close = root.find(root[open], open + 1);
        if (close == std::string::npos) return std::nullopt;
        return AttributeAt{at, open, close};
    }
    return std::nullopt;
}

// The value of attribute `name` on the root element, or "".
std::string Attribute(const std::string& root, const std::string& name) {
    const auto at = FindAttribute(root, name);
    return at ? root.substr(at->open + 1, at->close - at->open - 1) : "";
}

// Removes attribute `name`, and the space before it, from the root element's text.
void EraseAttribute(std::string& root, const std::string& name) {
    // A found name has at least one character before it, so stepping back one is valid. In `<svg
    // width="40"` the name is at 5 and the closing quote at 14, so 14 + 2 - 5 = 11 characters go,
    // from the space at 4 through the quote.
    if (const auto at = FindAttribute(root, name))
        root.erase(at->name - 1, at->close + 2 - at->name);
}

// The root element of an SVG whose view can be cut into rows: its declared size, its view
// box (the size when it has none) of the same shape, and its text without either.
struct RootBox {
    Vector2 size;
    Rect view;
    std::size_t rootStart = 0;
    std::size_t rootEnd = 0;
    std::string rootRest;
};

// Returns nullopt whenever a cut could not be lined up with the whole picture; callers then see
// zero rows and columns. The root text runs from "<svg" up to but not including its ">", which
// lets new attributes be appended to it.
std::optional<RootBox> CuttableBox(const std::string& svg) {
    RootBox box;
    box.rootStart = svg.find("<svg");
    if (box.rootStart == std::string::npos) return std::nullopt;
    box.rootEnd = svg.find('>', box.rootStart);
    if (box.rootEnd == std::string::npos) return std::nullopt;
    box.rootRest = svg.substr(box.rootStart, box.rootEnd - box.rootStart);
    box.size = {std::strtof(Attribute(box.rootRest, "width").c_str(), nullptr),
                std::strtof(Attribute(box.rootRest, "height").c_str(), nullptr)};
    // Written as a negated test so that NaN is refused along with zero and negative sizes. An
    // absent attribute reads as 0.
    if (!(box.size.x > 0 && box.size.y > 0) ||
        !Attribute(box.rootRest, "preserveAspectRatio").empty())
        return std::nullopt;
    box.view = {0, 0, box.size.x, box.size.y};
    std::string view = Attribute(box.rootRest, "viewBox");
    // SVG allows commas between the four numbers, but the scan below expects spaces.
    std::replace(view.begin(), view.end(), ',', ' ');
    if (!view.empty() && std::sscanf(view.c_str(), "%f %f %f %f", &box.view.x, &box.view.y,
                                     &box.view.width, &box.view.height) != 4)
        return std::nullopt;
    // A view of another shape is placed within the size: the rows would not line up.
    if (!(box.view.width > 0 && box.view.height > 0) ||
        std::fabs(box.view.width / box.view.height - box.size.x / box.size.y) >
            0.001f * box.size.x / box.size.y)
        return std::nullopt;
    // Erased last, after their values are read. The cut adds its own versions, and an attribute
    // given twice is malformed XML.
    for (const char* name : {"width", "height", "viewBox"})
        EraseAttribute(box.rootRest, name);
    return box;
}

// The size an SVG declares: width/height on the root element, else its viewBox.
Vector2 DeclaredSize(const std::string& svg) {
    // More lenient than CuttableBox: the view box alone is enough here, so a picture can have a
    // natural size and still have no rows to cut. Zero means that neither gave a usable size.
    const auto start = svg.find("<svg");
    if (start == std::string::npos) return {};
    const std::string root = svg.substr(start, svg.find('>', start) - start);
    const float w = std::strtof(Attribute(root, "width").c_str(), nullptr);
    const float h = std::strtof(Attribute(root, "height").c_str(), nullptr);
    if (w > 0 && h > 0) return {w, h};
    std::string box = Attribute(root, "viewBox");
    std::replace(box.begin(), box.end(), ',', ' ');
    float x = 0, y = 0, bw = 0, bh = 0;
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) == 4 && bw > 0 && bh > 0)
        return {bw, bh};
    return {};
}

// Recolours the surface in place, keeping each pixel's alpha.
void GradeSurface(SDL_Surface* s, const Material& material) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            // A fully transparent pixel shows no colour, so grading it would be wasted work.
            if (a == 0) continue;
            const Color c = material.Grade({r / 255.0f, g / 255.0f, b / 255.0f, 1});
            // Adding 0.5 before the cast rounds to nearest: 0.25 * 255 = 63.75 becomes 64 rather
            // than 63.
            row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(c.r * 255 + 0.5f),
                                 static_cast<Uint8>(c.g * 255 + 0.5f),
                                 static_cast<Uint8>(c.b * 255 + 0.5f), a);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

}  // namespace

void PictureSource::Fail(const std::string& what, const std::string& message) {
    // The set does two jobs: it keeps the log to one line per name, and Svg reads it to avoid
    // trying the file again.
    if (failed_.insert(what).second) Debug::LogWarning("picture {}: {}", what, message);
}

std::optional<std::string> PictureSource::NameOf(PictureRef picture) {
    auto name = AssetRegistry::Instance().NameOf(picture);
    if (!name) Fail("#" + std::to_string(picture.instanceID), "no such picture in this run");
    return name;
}

const std::string* PictureSource::Svg(PictureRef picture) {
    // A text already held is returned without asking the registry or the disk. The pointer stays
    // valid as more pictures are added, because growing an unordered_map does not move its
    // elements; erasing the entry in Broken ends it.
    if (auto it = svg_.find(picture.instanceID); it != svg_.end()) return &it->second;
    auto name = NameOf(picture);
    if (!name || failed_.count(*name)) return nullptr;
    // Any ".." is refused, even inside a longer name such as "a..b".
    if (name->find("..") != std::string::npos || name->front() == '/') {
        Fail(*name, "an art name stays inside the art folder");
        return nullptr;
    }
    const std::string path = AssetRegistry::Instance().assetFolder() + "/art/" + *name + ".svg";
    auto text = ReadWholeFile(path);
    if (!text) {
        Fail(*name, "missing file " + path);
        return nullptr;
    }
    // A truncated file is refused here: the SVG loader leaks on some of them.
    if (text->find("<svg") == std::string::npos || text->find("</svg>") == std::string::npos) {
        Fail(*name, "broken SVG (no <svg>...</svg>) in " + path);
        return nullptr;
    }
    // The size is taken before the text is moved into the map on the next line.
    natural_[picture.instanceID] = DeclaredSize(*text);
    return &(svg_[picture.instanceID] = std::move(*text));
}

Vector2 PictureSource::NaturalSize(PictureRef picture) {
    // Svg fills in the size as it loads the text, so it has to run first. After Broken it returns
    // null, and the size left in the map is no longer reported.
    return Svg(picture) ? natural_[picture.instanceID] : Vector2{};
}

int PictureSource::RowsOf(const std::string& svg, int width, int height) {
    const std::optional<RootBox> box = CuttableBox(svg);
    if (!box) return 0;
    // The smaller ratio keeps the whole picture inside the box. A 200 x 100 SVG asked for at 500 x
    // 200 has scale min(2.5, 2) = 2, giving 200 rows and, in ColumnsOf, 400 columns.
    const float scale = std::min(width / box->size.x, height / box->size.y);
    // Part of a row counts as a full one, but the small subtraction keeps float error from adding
    // a row: 200.00002 stays 200, while 200.5 becomes 201.
    return static_cast<int>(std::ceil(box->size.y * scale - 0.001f));
}

int PictureSource::ColumnsOf(const std::string& svg, int width, int height) {
    const std::optional<RootBox> box = CuttableBox(svg);
    if (!box) return 0;
    const float scale = std::min(width / box->size.x, height / box->size.y);
    return static_cast<int>(std::ceil(box->size.x * scale - 0.001f));
}

SDL_Surface* PictureSource::RasteriseSvgRows(const std::string& svg, int width, int height,
                                             int firstRow, int rows, const Material* material,
                                             std::string& error) {
    // The rows are a picture of their own: the root's box cut to their part of the view,
    // rasterised at the same scale.
    const std::optional<RootBox> box = CuttableBox(svg);
    if (!box) {
        error = "no size to cut rows of";
        return nullptr;
    }
    // Must be the same scale as in RowsOf, or the bands would not join up.
    const float scale = std::min(width / box->size.x, height / box->size.y);
    const float partHeight = static_cast<float>(rows) / scale;  // in the root's units
    const float viewPerUnit = box->view.height / box->size.y;
    // For a 200 x 100 SVG with view box 0 0 100 50 drawn at 400 x 200, rows 50 to 99 give scale 2,
    // part height 25 and 0.5 view units per root unit. The new root is 200 x 25 with view box 0
    // 12.5 100 12.5. Each of the six numbers takes at most 15 characters, so the buffer is large
    // enough.
    char cut[200];
    std::snprintf(cut, sizeof cut,
                  " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"",
                  double(box->size.x), double(partHeight), double(box->view.x),
                  double(box->view.y + static_cast<float>(firstRow) / scale * viewPerUnit),
                  double(box->view.width), double(partHeight * viewPerUnit));
    const std::string part =
        svg.substr(0, box->rootStart) + box->rootRest + cut + svg.substr(box->rootEnd);
    // The full width is passed with the band's height, so fitting the part gives the same scale
    // again: in the example, min(400 / 200, 50 / 25) = 2.
    return RasteriseSvg(part, width, rows, material, error);
}

SDL_Surface* PictureSource::RasteriseSvg(const std::string& svg, int width, int height,
                                         const Material* material, std::string& error) {
    // The stream reads straight from the string without copying it, so the text must stay alive
    // until the load ends.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    // The sized SVG loader leaves its stream open, so it is closed here whether or not the load
    // worked.
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = loaded;
    // Callers get one format whatever the loader produced; PictureCache accepts no other.
    if (loaded->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) error = SDL_GetError();
    }
    if (rgba && material && !material->IsNeutral()) GradeSurface(rgba, *material);
    return rgba;
}

void PictureSource::Broken(PictureRef picture, const std::string& error) {
    // The name is marked as failed before the text is dropped, so the next Svg call returns null
    // instead of reading the same broken file again. Pointers from Svg for this picture end here,
    // so no thread may still be using one.
    if (auto name = NameOf(picture)) Fail(*name, "broken SVG: " + error);
    svg_.erase(picture.instanceID);
}

SDL_Surface* PictureSource::Rasterise(PictureRef picture, int width, int height,
                                      const Material* material) {
    const std::string* svg = Svg(picture);
    if (!svg) return nullptr;
    std::string error;
    SDL_Surface* rgba = RasteriseSvg(*svg, width, height, material, error);
    // `svg` points into the entry that Broken erases, so it must not be used after this call.
    if (!rgba) Broken(picture, error);
    return rgba;
}

}  // namespace engine
