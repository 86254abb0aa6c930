#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/PictureSource.h"
#include "engine/ui/Graphic.h"

// The stall evening at a busy moment, shared by the stall benchmarks of both builds: three
// customers, twelve skewers on a high fire, the arm shaking, a review scrolling; and one of its
// frames recorded as textured quads, for a bare SDL loop that draws the very same textures at
// the same places.
namespace bench {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 1920, kHeight = 1080;

// The stall evening opened from the prepared evening record and made busy: offscreen, drawn by
// the software renderer, or on the screen (the browser's canvas).
class BusyStall {
  public:
    explicit BusyStall(bool headless = true);
    ~BusyStall();
    BusyStall(const BusyStall&) = delete;
    BusyStall& operator=(const BusyStall&) = delete;

    bool ready() const { return platform_ != nullptr; }
    engine::UIRenderer& renderer() { return platform_->renderer(); }
    SDL_Renderer* sdl() { return platform_->sdlRenderer(); }

    // An arm always swinging and a review always scrolling, outside the timed part.
    void KeepBusy();

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Platform> platform_;
    long long frames_ = 0;
};

// The one busy stall of a benchmark program, opened offscreen on first use.
BusyStall& Stall();

// One stall frame's drawing as a list of textured quads, with the textures made once.
class RecordedFrame : public engine::DrawContext {
  public:
    explicit RecordedFrame(BusyStall& stall);
    ~RecordedFrame() override;

    std::size_t quadCount() const { return quads_.size(); }
    // What the bare start-up program makes to hold the same textures.
    void WriteRecipe(const char* path) const;
    // The bare loop's frame: clear, then every quad with its texture, as SDL draws them.
    void Draw(SDL_Renderer* renderer) const;

    void FillQuad(const engine::ScreenQuad& quad, engine::Color color) override;
    engine::Vector2 NaturalSize(engine::PictureRef picture) override;
    void DrawPicture(engine::PictureRef picture, engine::Vector2 pixelSize,
                     const engine::Material* material, const engine::ScreenQuad& quad,
                     engine::Color color) override;
    engine::Vector2 MeasureText(std::string_view text, const engine::Font& font, int pixelSize,
                                engine::FontStyle style) override;
    void DrawText(std::string_view text, const engine::Font& font, int pixelSize,
                  engine::FontStyle style, const engine::ScreenQuad& quad,
                  engine::Color color) override;

  private:
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
    };

    SDL_Texture* Texture(SDL_Surface* surface);
    void Add(SDL_Texture* texture, const engine::ScreenQuad& q, engine::Color color);

    BusyStall& stall_;
    engine::PictureSource source_;
    std::vector<Quad> quads_;
    std::vector<SDL_Texture*> textures_;
    std::vector<TTF_Font*> fonts_;
    std::ostringstream recipe_;
};

}  // namespace bench
