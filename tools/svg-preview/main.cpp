// svg-preview: rasterises every SVG under the art folder with SDL2_image (the renderer the game
// uses) into one PNG contact sheet per folder, and composes the mock screens listed in mocks/.
// Usage: svg-preview [ART_DIR [OUT_DIR [CELL_HEIGHT]]]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both sizes are settled once in main before any sheet is laid out: cellHeight from the optional
// third argument, then sheetWidth from cellHeight, so the two must be changed in that order.
int sheetWidth = 2000;
int cellHeight = 200;  // a zoomed sheet passes a larger one
constexpr int kGap = 16;
constexpr int kLabelHeight = 22;
const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::string ReadText(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk; a file that cannot be opened comes back as
    // an empty string, not as an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Aspect (width / height) from the viewBox, 1 when it has none.
double ViewBoxAspect(const std::string& svg) {
    // Only the last two of the four numbers are captured, so "0 0 300 150" gives 300 / 150 = 2.
    // The first two may be negative. Being static, the pattern is compiled once.
    static const std::regex viewBox(
        R"(viewBox\s*=\s*"\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+)\s*")");
    std::smatch m;
    if (!std::regex_search(svg, m, viewBox)) return 1.0;
    double w = std::stod(m[1]), h = std::stod(m[2]);
    // A zero height would divide by zero, so it falls back to a square.
    return h > 0 ? w / h : 1.0;
}

// Features the renderer draws wrongly or not at all; each hit is printed as a warning.
void Lint(const fs::path& path, const std::string& svg) {
    // The rules search the raw text rather than a parsed tree, so a match inside an XML comment
    // counts too, and each rule reports at most once per file. The gradient rule looks for
    // userSpaceOnUse within the same tag only; a coordinate such as "0.5" triggers it while "50%"
    // does not, because the closing quote must follow the digits directly.
    static const std::vector<std::pair<std::regex, const char*>> rules = {
        {std::regex(R"(<text\b)"), "<text> is not drawn"},
        {std::regex(R"(<use\b)"), "<use> is not drawn"},
        {std::regex(R"(<pattern\b)"), "<pattern> is not drawn"},
        {std::regex(R"(<image\b)"), "<image> is not drawn"},
        {std::regex(R"(clip-path|<mask\b|filter\s*=)"), "clip-path/mask/filter are ignored"},
        {std::regex(R"(rgba\(|hsla?\()"), "rgba()/hsl() colours turn grey"},
        {std::regex(
             R"(<(linear|radial)Gradient(?![^>]*userSpaceOnUse)[^>]*[xy][12]\s*=\s*"[\d.]+")"),
         "bounding-box gradient with plain fractions paints flat"},
    };
    for (const auto& [pattern, message] : rules)
        if (std::regex_search(svg, pattern))
            std::printf("warning: %s: %s\n", path.string().c_str(), message);
}

Surface Rasterise(const std::string& svg, int w, int h) {
    // The stream reads straight from the string's memory without copying it, so svg has to stay
    // alive and unchanged until the load returns. A failed load gives a null Surface, which
    // callers must test.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    return Surface(IMG_LoadSizedSVG_RW(rw, w, h));
}

Surface NewCanvas(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

void FillChecker(SDL_Surface* s, const SDL_Rect& area) {
    const Uint32 dark = SDL_MapRGB(s->format, 0x4a, 0x4a, 0x50);
    const Uint32 light = SDL_MapRGB(s->format, 0x66, 0x66, 0x6e);
    constexpr int tile = 16;
    for (int y = area.y; y < area.y + area.h; y += tile)
        for (int x = area.x; x < area.x + area.w; x += tile) {
            // Tiles at the right and bottom edges are cut to the area: a 200 pixel wide box takes
            // 12 full tiles and one of 8. Colours are counted from the area's own corner, so each
            // box starts with a dark tile wherever it sits.
            SDL_Rect r{x, y, std::min(tile, area.x + area.w - x),
                       std::min(tile, area.y + area.h - y)};
            SDL_FillRect(s, &r, (((x - area.x) / tile + (y - area.y) / tile) % 2) ? light : dark);
        }
}

void DrawLabel(TTF_Font* font, SDL_Surface* sheet, const std::string& text, int x, int y) {
    // Labels are optional: with no font the sheet is still written, just without names.
    if (!font || text.empty()) return;
    Surface label(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{235, 235, 235, 255}));
    if (!label) return;
    SDL_Rect dst{x, y, label->w, label->h};
    SDL_BlitSurface(label.get(), nullptr, sheet, &dst);
}

// The box size is kept apart from the picture so that a failed picture still holds its place in
// the layout. The owning pointer makes a Cell movable but not copyable.
struct Cell {
    std::string name;
    Surface picture;  // null when the SVG failed to parse
    int boxW = 0, boxH = 0;
};

// One folder's pictures laid out left to right, wrapping at the sheet width.
bool WriteSheet(const std::vector<Cell>& cells, TTF_Font* font, const fs::path& out) {
    struct Placed {
        int x, y;
    };
    // Positions are worked out in a first pass because the sheet's height must be known before its
    // surface can be created.
    std::vector<Placed> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const auto& cell : cells) {
        // With 200 pixel boxes on a 2000 pixel sheet, x advances by 216, so nine fit; the tenth
        // would start at 1960 and wraps to y = 16 + 200 + 22 + 16 = 254. The x > kGap test keeps a
        // box that is first in its row from wrapping again and leaving an empty row.
        if (x + cell.boxW + kGap > sheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kLabelHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += cell.boxW + kGap;
        rowHeight = std::max(rowHeight, cell.boxH);
    }
    const int height = y + rowHeight + kLabelHeight + kGap;
    Surface sheet = NewCanvas(sheetWidth, height);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x26, 0x26, 0x2a));
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        SDL_Rect box{places[i].x, places[i].y, cell.boxW, cell.boxH};
        if (cell.picture) {
            FillChecker(sheet.get(), box);
            // A picture whose size differs from its box is centred, not stretched, so its own
            // proportions show.
            SDL_Rect dst{box.x + (box.w - cell.picture->w) / 2,
                         box.y + (box.h - cell.picture->h) / 2, cell.picture->w, cell.picture->h};
            SDL_BlitSurface(cell.picture.get(), nullptr, sheet.get(), &dst);
        } else {
            // A solid red box marks a picture that failed to load.
            SDL_FillRect(sheet.get(), &box, SDL_MapRGB(sheet->format, 0xb0, 0x20, 0x20));
        }
        DrawLabel(font, sheet.get(), cell.name, box.x, box.y + box.h + 2);
    }
    return IMG_SavePNG(sheet.get(), out.string().c_str()) == 0;
}

std::vector<fs::path> SvgFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            files.push_back(entry.path());
    // Directory iteration has no specified order; sorting keeps the sheet the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Rasterises one folder; returns the number of pictures that failed to parse.
int PreviewFolder(const fs::path& folder, const std::string& sheetName, TTF_Font* font,
                  const fs::path& outDir) {
    std::vector<Cell> cells;
    int failures = 0;
    double totalMs = 0;
    for (const auto& path : SvgFiles(folder)) {
        const std::string svg = ReadText(path);
        Lint(path, svg);
        const double aspect = ViewBoxAspect(svg);
        Cell cell;
        cell.name = path.stem().string();
        cell.boxH = cellHeight;
        // The width follows the aspect but stays between one and five cell heights: at 200, an
        // aspect of 3 gives 600, 0.5 is raised to 200 and 8 is cut to 1000. main sizes the sheet
        // for the upper limit, so change both together.
        cell.boxW = std::clamp(static_cast<int>(cellHeight * aspect), cellHeight, 5 * cellHeight);
        const auto start = std::chrono::steady_clock::now();
        cell.picture = Rasterise(svg, cell.boxW, cell.boxH);
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!cell.picture) {
            std::printf("error: %s: %s\n", path.string().c_str(), IMG_GetError());
            ++failures;
        }
        cells.push_back(std::move(cell));
    }
    if (cells.empty()) return 0;
    const fs::path out = outDir / (sheetName + ".png");
    if (!WriteSheet(cells, font, out)) {
        std::printf("error: cannot write %s: %s\n", out.string().c_str(), SDL_GetError());
        // An unwritten sheet counts as one more failure, so the exit status reports it.
        return failures + 1;
    }
    std::printf("%s: %zu pictures, %.1f ms rasterising -> %s\n", sheetName.c_str(), cells.size(),
                totalMs, out.string().c_str());
    return failures;
}

// A mock screen: one line per picture, "art/name x y w h [opacity]" on a 1920x1080 canvas, drawn
// stretched into its rectangle as the game's image widgets draw it.
int ComposeMock(const fs::path& mockFile, const fs::path& artDir, const fs::path& outDir) {
    Surface canvas = NewCanvas(1920, 1080);
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, 0, 0, 0));
    std::ifstream in(mockFile);
    std::string line;
    int failures = 0;
    std::map<std::string, std::string> texts;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        int x, y, w, h;
        double opacity = 1.0;
        // Blank lines and lines starting with # are skipped.
        if (!(fields >> name) || name[0] == '#') continue;
        // A malformed line only warns and leaves the failure count alone, unlike a missing or
        // unreadable picture below.
        if (!(fields >> x >> y >> w >> h)) {
            std::printf("warning: %s: bad line '%s'\n", mockFile.string().c_str(), line.c_str());
            continue;
        }
        // When the line ends after h, the read stops before storing anything and opacity stays 1.
        fields >> opacity;
        const fs::path file = artDir / (name + ".svg");
        if (!fs::exists(file)) {
            std::printf("error: %s: no picture %s\n", mockFile.string().c_str(), name.c_str());
            ++failures;
            continue;
        }
        // The text is cached by name, so a picture used several times is read once but rasterised
        // anew for each size.
        auto& svg = texts[name];
        if (svg.empty()) svg = ReadText(file);
        Surface picture = Rasterise(svg, w, h);
        if (!picture) {
            std::printf("error: %s: %s: %s\n", mockFile.string().c_str(), name.c_str(),
                        IMG_GetError());
            ++failures;
            continue;
        }
        SDL_SetSurfaceAlphaMod(picture.get(),
                               static_cast<Uint8>(std::clamp(opacity, 0.0, 1.0) * 255));
        SDL_Rect dst{x, y, w, h};
        // Pictures are blended in file order, so later lines cover earlier ones.
        SDL_BlitScaled(picture.get(), nullptr, canvas.get(), &dst);
    }
    const fs::path out = outDir / ("mock-" + mockFile.stem().string() + ".png");
    if (IMG_SavePNG(canvas.get(), out.string().c_str()) != 0) return failures + 1;
    std::printf("mock %s -> %s\n", mockFile.stem().string().c_str(), out.string().c_str());
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path artDir = argc > 1 ? fs::path(argv[1]) : fs::path(NG_DEFAULT_ART_DIR);
    const fs::path outDir = argc > 2 ? fs::path(argv[2]) : fs::path(NG_DEFAULT_OUT_DIR);
    // Text that is not a number reads as 0 and is raised to 16.
    if (argc > 3) cellHeight = std::clamp(std::atoi(argv[3]), 16, 1000);
    // Leaves room for the widest box plus a gap on each side: a height of 1000 gives 5032, while
    // 200 stays at 2000.
    sheetWidth = std::max(2000, 5 * cellHeight + 2 * kGap);
    if (!fs::is_directory(artDir)) {
        std::printf("error: no art folder %s\n", artDir.string().c_str());
        return 1;
    }
    fs::create_directories(outDir);
    // No SDL subsystem is requested, since all drawing goes to surfaces in memory and needs no
    // window.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::printf("error: SDL init: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = fs::exists(kLabelFont) ? TTF_OpenFont(kLabelFont, 15) : nullptr;

    // Pictures lying directly in the art folder go on the "top" sheet; after that, its immediate
    // subfolders get one each, and deeper levels are not visited.
    int failures = PreviewFolder(artDir, "top", font, outDir);
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(artDir))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        failures += PreviewFolder(folder, folder.filename().string(), font, outDir);

    const fs::path mockDir = NG_MOCK_DIR;
    if (fs::is_directory(mockDir))
        for (const auto& entry : fs::directory_iterator(mockDir))
            if (entry.path().extension() == ".txt")
                failures += ComposeMock(entry.path(), artDir, outDir);

    // The font has to be closed before TTF_Quit shuts the library down.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    // Lint warnings do not affect the exit status; only counted failures do.
    return failures == 0 ? 0 : 1;
}
