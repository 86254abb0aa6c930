#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/input/Vector2.h"
#include "engine/render/FontFaces.h"
#include "engine/render/PictureCache.h"
#include "engine/ui/Font.h"

namespace engine {

// What a window's first frame drew: the text runs it measured and rasterised, and the kept
// rasters of its pictures. A start writes it for the next one.
struct FirstFrameList {
    struct Run {
        Font font;
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        std::string text;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> measured;
    std::vector<Run> rasterised;
    std::vector<std::uint64_t> pictures;  // keys in the picture cache

    bool operator==(const FirstFrameList&) const = default;
    std::string ToText() const;
    // Nullopt for anything but a list ToText wrote.
    static std::optional<FirstFrameList> FromText(std::string_view text);
};

// The first frame of the last start, made again on worker threads while the window opens: the
// measures and rasters of its text runs (on faces the renderer then takes over), and its
// pictures mapped from the picture cache. Only a forecast: the frame makes whatever it lacks
// as before, and what it was given and did not draw is dropped after it. Every value is made
// by the same calls from the same font file and cache as the frame's own, so the frame looks
// the same either way.
class FirstFrameForecast {
  public:
    // Starts making what `listFile` lists, the pictures from the cache in `picturesFolder` or
    // else from the rasters shipped in `shippedFolder`. Call it before anything else opens a
    // font; nothing is made when the list is absent or damaged.
    static std::unique_ptr<FirstFrameForecast> Start(std::string listFile,
                                                     std::string picturesFolder,
                                                     std::string shippedFolder = "");
    ~FirstFrameForecast();
    FirstFrameForecast(const FirstFrameForecast&) = delete;
    FirstFrameForecast& operator=(const FirstFrameForecast&) = delete;

    // Waits for the workers; what follows may then be used on the calling thread.
    void Finish();
    // The list it was made from (empty when there was none).
    const FirstFrameList& list() const { return list_; }
    // The measures made, by text key.
    const std::vector<std::pair<std::string, Vector2>>& measures() const { return measures_; }
    // The raster of the run of `key`, which the caller then owns; null when it was not made.
    SDL_Surface* TakeRun(const std::string& key);
    Raster TakeRaster(std::uint64_t key);
    FontFaces& faces() { return shares_[0].faces; }

  private:
    // The text runs are shared between a few workers, each on faces of its own (opening one
    // takes a few milliseconds, making a first frame's runs on one face three times that).
    static constexpr std::size_t kTextWorkers = 2;
    struct Job {
        const FirstFrameList::Run* run;
        bool rasterise;
    };
    struct TextShare {
        FontFaces faces{false};  // the frame's own faces tell of a font that fails
        std::vector<std::pair<std::string, Vector2>> measures;
        std::vector<std::pair<std::string, SDL_Surface*>> runs;
    };

    FirstFrameForecast() = default;
    static void MakeTexts(const std::vector<Job>& jobs, TextShare& share);
    void MapPictures(const std::string& folder, const std::string& shippedFolder);

    FirstFrameList list_;
    std::vector<Job> jobs_;
    TextShare shares_[kTextWorkers];
    std::vector<std::pair<std::string, Vector2>> measures_;
    std::unordered_map<std::string, SDL_Surface*> runs_;
    std::unordered_map<std::uint64_t, Raster> rasters_;
    std::vector<std::thread> workers_;
    bool finished_ = false;
};

}  // namespace engine
