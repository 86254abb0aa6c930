#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/FirstFrameForecast.h"
#include "engine/render/FontFaces.h"
#include "engine/render/FramesInFlight.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureSource.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DrawContext.h"

#include <SDL2/SDL_render.h>

namespace engine {

class Canvas;

// Draws every canvas layer onto an SDL renderer. Text runs and rasterised pictures are cached
// as textures (text in white, tinted per vertex, so one texture serves every colour) and
// evicted when unused for a while.
class UIRenderer : public DrawContext {
  public:
    explicit UIRenderer(SDL_Renderer* renderer);
    ~UIRenderer() override;
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // Clears to the background colour and draws all layers (no present). With `onlyIfChanged`
    // it draws nothing when the frame would be the very one drawn last; true when it drew.
    bool RenderFrame(bool onlyIfChanged = false);
    // Shows the frame drawn, with no more than a couple of frames left for the GPU to finish.
    void Present();
    // The next frame is drawn even if unchanged (the window's pixels were lost).
    void Invalidate() { lastDrawn_.clear(); }
    // Writes the renderer's current pixels as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // Rasterised pictures are kept in `folder` for later runs and taken from it; "" (the
    // default) keeps none.
    void KeepPicturesIn(const std::string& folder) { diskCache_.SetFolder(folder); }
    // Rasters shipped with the game in `folder` are drawn where the kept ones lack a picture;
    // nothing is written there.
    void UseShippedPictures(const std::string& folder) { shipped_.ReadOnlyFrom(folder); }
    // The next frame drawn is listed in `listFile` for the next start's forecast, and drawn
    // from `forecast` (made from the last start's list) where it can.
    void ForecastFirstFrame(std::string listFile, std::unique_ptr<FirstFrameForecast> forecast);

    void FillQuad(const ScreenQuad& quad, Color color) override;
    Vector2 NaturalSize(PictureRef picture) override;
    void DrawPicture(PictureRef picture, Vector2 pixelSize, const Material* material,
                     const ScreenQuad& quad, Color color) override;
    Vector2 MeasureText(std::string_view text, const Font& font, int pixelSize,
                        FontStyle style) override;
    void DrawText(std::string_view text, const Font& font, int pixelSize, FontStyle style,
                  const ScreenQuad& quad, Color color) override;

    std::size_t cachedTextCount() const { return texts_.size(); }
    std::size_t cachedPictureCount() const { return pictures_.size(); }
    long long drawnFrames() const { return frame_; }

    std::size_t openFontFaces() const { return fonts_.openCount(); }
    // Text runs and pictures the first frame took from the forecast.
    std::size_t forecastUsed() const { return forecastUsed_; }

  private:
    // The cache key of a text run in `key_`, whose storage is reused frame after frame.
    const std::string& TextKey(std::string_view text, const Font& font, int pixelSize,
                               FontStyle style);
    // The forecast's measures and faces taken, the frame's list begun.
    void BeginFirstFrame();
    // The frame's list written when it differs from the forecast's, the forecast dropped.
    void EndFirstFrame();
    void ListRun(std::vector<FirstFrameList::Run>& runs, const std::string& key,
                 std::string_view text, const Font& font, int pixelSize, FontStyle style);
    // False when the quad is not drawn (off screen or transparent).
    bool Submit(struct SDL_Texture* texture, const ScreenQuad& quad, Color color);
    // Makes the textures of every picture the frame lacked, side by side on worker threads,
    // and gives them to the quads that wait for them.
    void MakeWantedPictures();
    void DrawSubmitted();
    bool Visible(const ScreenQuad& quad) const;

    SDL_Renderer* renderer_;
    bool software_;  // SDL's own renderer, not a GPU's
    PictureSource source_;
    PictureCache diskCache_;
    PictureCache shipped_;
    TextureCache texts_;
    TextureCache pictures_;
    StampedCache<Vector2> measures_;
    FontFaces fonts_;
    FramesInFlight framesInFlight_;
    std::string key_;
    std::string run_;  // a text run as the C string SDL_ttf reads
    std::unique_ptr<FirstFrameForecast> forecast_;
    std::string forecastFile_;
    // The first frame's list while it is drawn, and the keys listed in it.
    std::unique_ptr<FirstFrameList> listing_;
    std::unordered_set<std::string> listed_;
    enum class FirstFrame { Done, Next, Drawn } firstFrame_ = FirstFrame::Done;
    std::size_t forecastUsed_ = 0;
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
        bool operator==(const Quad& other) const;
    };
    std::vector<Canvas*> layers_;
    std::vector<Quad> submitted_;
    std::vector<Quad> lastDrawn_;
    // A picture missing from the textures, made once the frame's walk is done.
    struct WantedPicture {
        std::string key;  // in `pictures_`: the picture, then its size and grade
        PictureRef picture;
        int width = 0;
        int height = 0;
        const Material* material = nullptr;
        const std::string* svg = nullptr;
        std::uint64_t diskKey = 0;
        Raster raster;
        std::string error;
        bool made = false;
        SDL_Texture* texture = nullptr;
    };
    std::vector<WantedPicture> wanted_;
    // Kept rasters made into textures, let go by the next frame: unmapping their files takes
    // longer than making the textures did.
    std::vector<Raster> drawnKept_;
    // How many bands of rows a wanted picture is rasterised in.
    static int BandsOf(const WantedPicture& want);
    // Rasterises the pictures side by side.
    void Rasterise(const std::vector<WantedPicture*>& wants);
    // Writes the rasters the frame made to the picture cache on a worker, which the next
    // batch and the renderer's end wait for: no frame waits for the disk.
    void KeepMadeRasters();
    // Its texture, in the textures, its raster freed (a kept one by the next frame, a new one
    // once written to the cache).
    void MakeTexture(WantedPicture& want);
    std::vector<std::pair<std::uint64_t, Raster>> toKeep_;
    std::thread keeper_;
    // Submitted quads drawn with a wanted picture: (index in submitted_, index in wanted_).
    std::vector<std::pair<std::size_t, std::size_t>> waiting_;
    bool texturesChanged_ = true;
    long long frame_ = 0;
    int screenHeight_ = 0;
    int screenWidth_ = 0;
};

}  // namespace engine
