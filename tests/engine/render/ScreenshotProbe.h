/*
 * Loads an image file as RGBA bytes and answers questions about its pixels: one colour, the mean
 * of a rectangle, or the share of bright pixels in it. Both region queries run through one loop
 * that clips to the image. Loading can fail, so callers check ok() first: the size and pixel
 * queries dereference the surface.
 */
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

#include "engine/ui/Geometry.h"

// Reads a PNG back and summarises regions of it (y-up screen rectangles, as the UI places them).
class ScreenshotProbe {
  public:
    explicit ScreenshotProbe(const std::string& path) : surface_(IMG_Load(path.c_str())) {
        if (surface_) {
            // Conversion returns a new surface, so the loaded one is freed; if it fails, ok()
            // turns false. RGBA32 fixes the byte order that At reads.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface_);
            surface_ = rgba;
        }
    }
    ~ScreenshotProbe() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    ScreenshotProbe(const ScreenshotProbe&) = delete;
    ScreenshotProbe& operator=(const ScreenshotProbe&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    engine::Color At(int x, int yUp) const {
        // Surface rows run downwards: in an image 1080 high, yUp 0 reads row 1079. Bounds are the
        // caller's job.
        const int y = surface_->h - 1 - yUp;
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    // Mean colour of a region.
    engine::Color Mean(const engine::Rect& r) const {
        engine::Color sum{0, 0, 0, 0};
        int n = 0;
        ForEach(r, [&](engine::Color c) {
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            ++n;
        });
        return n ? engine::Color{sum.r / n, sum.g / n, sum.b / n, sum.a / n} : sum;
    }
    // Share of the region's pixels brighter than `level` on every channel (ink of light text).
    float BrightShare(const engine::Rect& r, float level) const {
        int bright = 0, n = 0;
        ForEach(r, [&](engine::Color c) {
            bright += c.r > level && c.g > level && c.b > level;
            ++n;
        });
        return n ? static_cast<float>(bright) / n : 0;
    }

  private:
    template <class F>
    void ForEach(const engine::Rect& r, F f) const {
        // Edges truncate: x 10.6 with width 5 covers columns 10 to 14.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (x >= 0 && y >= 0 && x < surface_->w && y < surface_->h) f(At(x, y));
    }
    SDL_Surface* surface_;
};
