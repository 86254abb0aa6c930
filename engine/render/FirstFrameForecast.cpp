/*
 * Saves what a window's first frame drew as JSON text, reads it back, and makes the same text runs
 * and pictures again on worker threads. Start checks the saved list, sorts its runs into jobs and
 * starts one thread for the pictures and kTextWorkers for the text. Each text worker writes only
 * to its own TextShare and the picture worker only to rasters_, so nothing is locked. In return,
 * the measures, the faces and the Take methods must wait until Finish has joined the threads and
 * merged the shares.
 */
#include "engine/render/FirstFrameForecast.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>

#include <fmt/format.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"

namespace engine {

namespace {

// Far above the list of any screen; a larger file is not one.
constexpr std::size_t kMaxListBytes = 1u << 20;
constexpr int kLargestPixelSize = 4096;

// Writes each run as font index, pixel size, style and text, and adds a font to `fonts` when its
// path and face index are new there. Passing the same `fonts` for both lists keeps one numbering:
// if the measured runs named fonts 0 and 1, a rasterised run in the second is written with 1 and a
// new font becomes 2. The pointers refer into `runs`, which must outlive them.
OrderedJson RunsToJson(const std::vector<FirstFrameList::Run>& runs,
                       std::vector<const Font*>& fonts) {
    OrderedJson list = OrderedJson::array();
    for (const FirstFrameList::Run& run : runs) {
        auto font = std::find_if(fonts.begin(), fonts.end(), [&](const Font* f) {
            return f->path == run.font.path && f->faceIndex == run.font.faceIndex;
        });
        // Inserting may move the vector's storage, so the iterator is taken anew; the index below
        // is counted from it.
        if (font == fonts.end()) font = fonts.insert(fonts.end(), &run.font);
        list.push_back(
            {font - fonts.begin(), run.pixelSize, static_cast<int>(run.style), run.text});
    }
    return list;
}

// Stops at the first bad item, leaving the earlier ones in `runs`, so a caller must drop `runs`
// when this returns false.
bool RunsFromJson(const OrderedJson& list, const std::vector<Font>& fonts,
                  std::vector<FirstFrameList::Run>& runs) {
    if (!list.is_array()) return false;
    for (const OrderedJson& item : list) {
        if (!item.is_array() || item.size() != 4 || !item[0].is_number_unsigned() ||
            !item[1].is_number_unsigned() || !item[2].is_number_unsigned() || !item[3].is_string())
            return false;
        // Kept at 64 bits until the range check: narrowed to 32 bits first, a size of 4294967308
        // would pass as 12.
        const auto font = item[0].get<std::uint64_t>();
        const auto size = item[1].get<std::uint64_t>();
        const auto style = item[2].get<std::uint64_t>();
        if (font >= fonts.size() || size == 0 || size > kLargestPixelSize || style > 1)
            return false;
        runs.push_back({fonts[font], static_cast<int>(size), static_cast<FontStyle>(style),
                        item[3].get<std::string>()});
    }
    return true;
}

// The list lies in the player's folder: a font it names that is not a plain file (a pipe, a
// device) could hold a worker, and the first frame with it, for ever.
bool NamesOnlyFontFiles(const FirstFrameList& list) {
    std::set<std::string_view> checked;  // a list names a font or two for dozens of runs
    for (const auto* runs : {&list.measured, &list.rasterised})
        for (const FirstFrameList::Run& run : *runs) {
            // The views point at the paths inside `list`, so the set copies no string and each
            // distinct path is looked up on disk once.
            if (!checked.insert(run.font.path).second) continue;
            std::error_code error;
            // With an error code the call returns false instead of throwing, so one missing font
            // file rejects the whole list.
            if (!std::filesystem::is_regular_file(run.font.path, error)) return false;
        }
    return true;
}

}  // namespace

std::string FirstFrameList::ToText() const {
    // Filled by both RunsToJson calls, so the font table can only be written after them.
    std::vector<const Font*> fonts;
    OrderedJson measuredJson = RunsToJson(measured, fonts);
    OrderedJson rasterisedJson = RunsToJson(rasterised, fonts);
    OrderedJson fontsJson = OrderedJson::array();
    for (const Font* font : fonts)
        fontsJson.push_back({font->path, font->faceIndex});
    OrderedJson picturesJson = OrderedJson::array();
    // Padded to 16 digits, the exact length FromText demands: key 255 becomes 00000000000000ff.
    for (std::uint64_t key : pictures)
        picturesJson.push_back(fmt::format("{:016x}", key));
    return DumpJson({{"fonts", std::move(fontsJson)},
                     {"measured", std::move(measuredJson)},
                     {"rasterised", std::move(rasterisedJson)},
                     {"pictures", std::move(picturesJson)}});
}

std::optional<FirstFrameList> FirstFrameList::FromText(std::string_view text) {
    const std::optional<OrderedJson> json = ParseJsonLimited(text, 4);
    if (!json || !json->is_object()) return std::nullopt;
    // An absent member reads as a shared null value, which fails the array checks like a member of
    // the wrong type. It is static because a reference to it is returned.
    const auto member = [&](const char* name) -> const OrderedJson& {
        static const OrderedJson kMissing;
        const auto it = json->find(name);
        return it == json->end() ? kMissing : *it;
    };
    const OrderedJson& fontsJson = member("fonts");
    const OrderedJson& picturesJson = member("pictures");
    if (!fontsJson.is_array() || !picturesJson.is_array()) return std::nullopt;
    std::vector<Font> fonts;
    for (const OrderedJson& font : fontsJson) {
        if (!font.is_array() || font.size() != 2 || !font[0].is_string() ||
            !font[1].is_number_unsigned() || font[1].get<std::uint64_t>() > 0xffff)
            return std::nullopt;
        fonts.push_back({font[0].get<std::string>(), font[1].get<int>(), ""});
    }
    FirstFrameList list;
    if (!RunsFromJson(member("measured"), fonts, list.measured) ||
        !RunsFromJson(member("rasterised"), fonts, list.rasterised))
        return std::nullopt;
    for (const OrderedJson& picture : picturesJson) {
        if (!picture.is_string()) return std::nullopt;
        const std::string& hex = picture.get_ref<const std::string&>();
        std::uint64_t key = 0;
        // from_chars succeeds on a valid prefix, so `end` must also reach the end of the string.
        // Sixteen hex digits fill 64 bits exactly and cannot overflow.
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), key, 16);
        if (hex.size() != 16 || error != std::errc() || end != hex.data() + hex.size())
            return std::nullopt;
        list.pictures.push_back(key);
    }
    return list;
}

std::unique_ptr<FirstFrameForecast> FirstFrameForecast::Start(std::string listFile,
                                                              std::string picturesFolder,
                                                              std::string shippedFolder) {
    const FileRead read = ReadRegularFile(listFile, kMaxListBytes);
    if (read.outcome != FileRead::Outcome::Read) return nullptr;
    std::optional<FirstFrameList> list = FirstFrameList::FromText(read.bytes);
    if (!list || !NamesOnlyFontFiles(*list) || (TTF_WasInit() == 0 && TTF_Init() != 0))
        return nullptr;
    std::unique_ptr<FirstFrameForecast> forecast(new FirstFrameForecast);
    FirstFrameForecast& f = *forecast;
    // Moved into place before the jobs are built, since each job points at a run inside list_;
    // from here on list_ must not change.
    f.list_ = std::move(*list);
    // In order of face, size and style: a face set to another size drops the glyphs it loaded.
    for (const FirstFrameList::Run& run : f.list_.measured)
        f.jobs_.push_back({&run, false});
    for (const FirstFrameList::Run& run : f.list_.rasterised)
        f.jobs_.push_back({&run, true});
    std::stable_sort(f.jobs_.begin(), f.jobs_.end(), [](const Job& a, const Job& b) {
        return std::tie(a.run->font.path, a.run->font.faceIndex, a.run->pixelSize, a.run->style) <
               std::tie(b.run->font.path, b.run->font.faceIndex, b.run->pixelSize, b.run->style);
    });
    try {
        f.workers_.emplace_back(
            [&f, folder = std::move(picturesFolder), shipped = std::move(shippedFolder)] {
                f.MapPictures(folder, shipped);
            });
        const std::size_t count = f.jobs_.size();
        // Multiplying before dividing leaves no gap or overlap: 7 jobs split into 0 to 3 and 3 to
        // 7, and a single job goes to the second worker while the first gets none.
        for (std::size_t i = 0; i < kTextWorkers; ++i) {
            const auto first =
                f.jobs_.begin() + static_cast<std::ptrdiff_t>(count * i / kTextWorkers);
            const auto last =
                f.jobs_.begin() + static_cast<std::ptrdiff_t>(count * (i + 1) / kTextWorkers);
            // The renderer takes over the first worker's faces; the others close theirs.
            f.workers_.emplace_back(
                [jobs = std::vector<Job>(first, last), &share = f.shares_[i], i] {
                    MakeTexts(jobs, share);
                    if (i > 0) share.faces.CloseAll();
                });
        }
    } catch (const std::system_error&) {
        // No more threads: what the ones started make is still used.
    }
    // The workers may still be running and hold a reference to the object, which stays put on the
    // heap when the pointer is moved.
    return forecast;
}

// The threads must be joined first: they write into members, and destroying a joinable std::thread
// ends the program. The surfaces left in runs_ are those nobody took.
FirstFrameForecast::~FirstFrameForecast() {
    Finish();
    for (auto& [key, surface] : runs_)
        SDL_FreeSurface(surface);
}

void FirstFrameForecast::Finish() {
    if (finished_) return;
    finished_ = true;
    for (std::thread& worker : workers_)
        worker.join();
    for (TextShare& share : shares_) {
        measures_.insert(measures_.end(), share.measures.begin(), share.measures.end());
        // A run listed twice gives two surfaces under one key; the first is kept and the refused
        // one freed here, as nothing else would own it.
        for (auto& [key, surface] : share.runs)
            if (!runs_.emplace(key, surface).second) SDL_FreeSurface(surface);
        share.runs.clear();
    }
}

SDL_Surface* FirstFrameForecast::TakeRun(const std::string& key) {
    const auto it = runs_.find(key);
    if (it == runs_.end()) return nullptr;
    SDL_Surface* surface = it->second;
    // Erased so that the destructor does not free a surface the caller now owns; asking again for
    // the key gives null.
    runs_.erase(it);
    return surface;
}

Raster FirstFrameForecast::TakeRaster(std::uint64_t key) {
    const auto it = rasters_.find(key);
    if (it == rasters_.end()) return nullptr;
    Raster raster = std::move(it->second);
    rasters_.erase(it);
    return raster;
}

void FirstFrameForecast::MakeTexts(const std::vector<Job>& jobs, TextShare& share) {
    std::string key, scratch;
    for (const Job& job : jobs) {
        const FirstFrameList::Run& run = *job.run;
        TTF_Font* face = share.faces.At(run.font, run.pixelSize, run.style);
        // A run whose face cannot be had is skipped, and the frame finds nothing under its key.
        if (!face) continue;
        MakeTextKey(key, run.text, run.font, run.pixelSize, run.style);
        if (!job.rasterise) {
            share.measures.emplace_back(key, MeasureRun(face, run.text, scratch));
        } else if (SDL_Surface* surface = RasteriseRun(face, run.text, scratch)) {
            share.runs.emplace_back(key, surface);
        }
    }
}

void FirstFrameForecast::MapPictures(const std::string& folder, const std::string& shippedFolder) {
    PictureCache cache, shipped;
    cache.SetFolder(folder);
    shipped.ReadOnlyFrom(shippedFolder);
    for (std::uint64_t key : list_.pictures) {
        Raster raster = cache.Find(key);
        // The player's own cache wins over the shipped rasters; a key found in neither is left
        // out, so TakeRaster returns null for it.
        if (!raster) raster = shipped.Find(key);
        if (raster) rasters_.emplace(key, std::move(raster));
    }
}

}  // namespace engine
