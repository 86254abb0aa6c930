#include "engine/render/UIRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace engine {

namespace {

// Charcoal night behind everything.
constexpr SDL_Color kBackground{0x1c, 0x19, 0x17, 0xff};
constexpr int kMaxRaster = 4096;
// About ten seconds of drawn frames, and enough room for a busy screen.
constexpr long long kIdleFrames = 600;
constexpr std::size_t kMaxTexts = 2000;
constexpr std::size_t kMaxPictures = 600;
constexpr std::size_t kMaxOpenFonts = 48;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

UIRenderer::UIRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), texts_(kMaxTexts, kIdleFrames), pictures_(kMaxPictures, kIdleFrames) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        Debug::LogError("text cannot be drawn: {}", TTF_GetError());
}

UIRenderer::~UIRenderer() {
    texts_.Clear();
    pictures_.Clear();
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

void UIRenderer::RenderFrame() {
    ++frame_;
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_);
    for (Canvas* layer : Canvas::ActiveLayers())
        WalkLayer(layer,
                  [&](const DrawnGraphic& d) { d.graphic->Draw(*this, d.toScreen, d.alpha); });
    texts_.Evict(frame_);
    pictures_.Evict(frame_);
}

bool UIRenderer::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Debug::LogError("screenshot {} failed: {}", path, SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

bool UIRenderer::Visible(const ScreenQuad& q) const {
    float minX = q.corner[0].x, maxX = minX, minY = q.corner[0].y, maxY = minY;
    for (const Vector2& c : q.corner) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return maxX >= 0 && maxY >= 0 && minX <= screenWidth_ && minY <= screenHeight_ &&
           maxX - minX > 0.01f && maxY - minY > 0.01f;
}

void UIRenderer::Submit(SDL_Texture* texture, const ScreenQuad& q, Color color) {
    if (!Visible(q)) return;
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (c.a == 0) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Canvas space is y-up; the renderer's is y-down.
        v[i].position = {q.corner[i].x, static_cast<float>(screenHeight_) - q.corner[i].y};
        v[i].color = c;
        v[i].tex_coord = {q.uv[i].x, q.uv[i].y};
    }
    // Triangles from the top-left corner: SDL 2.26's software renderer copies a quad listed from
    // the bottom-left as a flipped blit that tears large pictures or crashes.
    static constexpr int kIndices[] = {3, 2, 1, 3, 1, 0};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void UIRenderer::FillQuad(const ScreenQuad& quad, Color color) {
    Submit(nullptr, quad, color);
}

Vector2 UIRenderer::NaturalSize(PictureRef picture) {
    return source_.NaturalSize(picture);
}

void UIRenderer::DrawPicture(PictureRef picture, Vector2 pixelSize, const Material* material,
                             const ScreenQuad& quad, Color color) {
    if (!Visible(quad)) return;
    const int w = std::min(RasterSize(pixelSize.x), kMaxRaster);
    const int h = std::min(RasterSize(pixelSize.y), kMaxRaster);
    const std::string grade = material && !material->IsNeutral() ? material->GradeKey() : "";
    const std::string key = std::to_string(picture.instanceID) + ":" + std::to_string(w) + "x" +
                            std::to_string(h) + ":" + grade;
    const TextureCache::Entry* entry = pictures_.Find(key, frame_);
    if (!entry) {
        SDL_Texture* texture = nullptr;
        if (SDL_Surface* surface = source_.Rasterise(picture, w, h, material)) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        entry = pictures_.Insert(key, texture, w, h, frame_);
    }
    if (entry->texture) Submit(entry->texture, quad, color);
}

TTF_Font* UIRenderer::FontAt(const Font& font, int pixelSize, FontStyle style) {
    const auto key = std::make_tuple(font.path, font.faceIndex, pixelSize, static_cast<int>(style));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Sizes come and go with animations; keep a bounded set of open faces.
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [unused, open] : fonts_)
            if (open) TTF_CloseFont(open);
        fonts_.clear();
    }
    TTF_Font* opened = font.path.empty()
                           ? nullptr
                           : TTF_OpenFontIndex(font.path.c_str(), pixelSize, font.faceIndex);
    if (!opened) {
        if (!warnedFont_)
            Debug::LogError("font \"{}\" cannot be opened: {}", font.path, TTF_GetError());
        warnedFont_ = true;
    } else if (style == FontStyle::Bold) {
        TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    }
    fonts_[key] = opened;
    return opened;
}

Vector2 UIRenderer::MeasureText(std::string_view text, const Font& font, int pixelSize,
                                FontStyle style) {
    TTF_Font* f = FontAt(font, pixelSize, style);
    if (!f) return {pixelSize * 0.6f * static_cast<float>(text.size()), pixelSize * 1.2f};
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(f))};
}

void UIRenderer::DrawText(std::string_view text, const Font& font, int pixelSize, FontStyle style,
                          const ScreenQuad& quad, Color color) {
    if (text.empty() || !Visible(quad)) return;
    const std::string key = font.path + "#" + std::to_string(font.faceIndex) + ":" +
                            std::to_string(pixelSize) + ":" +
                            std::to_string(static_cast<int>(style)) + ":" + std::string(text);
    const TextureCache::Entry* entry = texts_.Find(key, frame_);
    if (!entry) {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        if (TTF_Font* f = FontAt(font, pixelSize, style)) {
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(f, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
            if (surface) {
                texture = SDL_CreateTextureFromSurface(renderer_, surface);
                w = surface->w;
                h = surface->h;
                SDL_FreeSurface(surface);
                if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                // The run is drawn a few percent larger or smaller than its raster; sampled to
                // the nearest texel, a shrunk run loses whole pixel rows, and a thin stroke with
                // them (the top of 来 gone, it reads 米).
                if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
        }
        entry = texts_.Insert(key, texture, w, h, frame_);
    }
    if (entry->texture) Submit(entry->texture, quad, color);
}

}  // namespace engine
