#include "engine/render/UIRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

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
constexpr std::size_t kMaxMeasures = 4000;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <class Number>
void AppendPart(std::string& key, Number value) {
    char digits[32];
    const char* end = digits;
    if constexpr (std::is_floating_point_v<Number>) {
        // Nine digits tell every float apart; libc++ 13 (the browser build's) has no
        // floating-point to_chars.
        const int written = std::snprintf(digits, sizeof digits, "%.9g", double(value));
        end += std::clamp(written, 0, static_cast<int>(sizeof digits) - 1);
    } else {
        end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    }
    key.append(digits, static_cast<std::size_t>(end - digits));
    key += ':';
}

float GradeOr(const Material& material, const char* parameter, float neutral) {
    return material.HasProperty(parameter) ? material.GetFloat(parameter) : neutral;
}

}  // namespace

UIRenderer::UIRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      texts_(kMaxTexts, kIdleFrames),
      pictures_(kMaxPictures, kIdleFrames),
      measures_(kMaxMeasures, kIdleFrames) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        Debug::LogError("text cannot be drawn: {}", TTF_GetError());
}

UIRenderer::~UIRenderer() {
    texts_.Clear();
    pictures_.Clear();
}

bool UIRenderer::Quad::operator==(const Quad& other) const {
    return texture == other.texture && std::memcmp(vertices, other.vertices, sizeof vertices) == 0;
}

bool UIRenderer::RenderFrame(bool onlyIfChanged) {
    ++frame_;
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    submitted_.clear();
    texturesChanged_ = false;
    Canvas::ActiveLayers(layers_);
    for (Canvas* layer : layers_)
        WalkLayer(layer,
                  [&](const DrawnGraphic& d) { d.graphic->Draw(*this, d.toScreen, d.alpha); });
    // A texture made this frame may sit where a freed one was: the same pointer, other pixels.
    const bool same = !texturesChanged_ && submitted_ == lastDrawn_;
    if (!(onlyIfChanged && same)) DrawSubmitted();
    std::swap(submitted_, lastDrawn_);
    if (texts_.Evict(frame_) + pictures_.Evict(frame_) > 0) lastDrawn_.clear();
    measures_.Evict(frame_);
    return !(onlyIfChanged && same);
}

void UIRenderer::DrawSubmitted() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_);
    // Triangles from the top-left corner: SDL 2.26's software renderer copies a quad listed from
    // the bottom-left as a flipped blit that tears large pictures or crashes.
    static constexpr int kIndices[] = {3, 2, 1, 3, 1, 0};
    for (const Quad& quad : submitted_)
        SDL_RenderGeometry(renderer_, quad.texture, quad.vertices, 4, kIndices, 6);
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
    Quad& quad = submitted_.emplace_back();
    quad.texture = texture;
    for (int i = 0; i < 4; ++i) {
        // Canvas space is y-up; the renderer's is y-down.
        quad.vertices[i].position = {q.corner[i].x,
                                     static_cast<float>(screenHeight_) - q.corner[i].y};
        quad.vertices[i].color = c;
        quad.vertices[i].tex_coord = {q.uv[i].x, q.uv[i].y};
    }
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
    key_.clear();
    AppendPart(key_, picture.instanceID);
    AppendPart(key_, w);
    AppendPart(key_, h);
    if (material && !material->IsNeutral()) {
        AppendPart(key_, GradeOr(*material, "_Brightness", 1));
        AppendPart(key_, GradeOr(*material, "_Saturation", 1));
        AppendPart(key_, GradeOr(*material, "_Temperature", 0));
    }
    const CachedTexture* entry = pictures_.Find(key_, frame_);
    if (!entry) {
        TexturePtr texture;
        if (SDL_Surface* surface = source_.Rasterise(picture, w, h, material)) {
            texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
            SDL_FreeSurface(surface);
            if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        }
        entry = pictures_.Insert(key_, {std::move(texture), w, h}, frame_);
        texturesChanged_ = true;
    }
    if (entry->texture) Submit(entry->texture.get(), quad, color);
}

const std::string& UIRenderer::TextKey(std::string_view text, const Font& font, int pixelSize,
                                       FontStyle style) {
    key_.clear();
    key_ += font.path;
    key_ += ':';
    AppendPart(key_, font.faceIndex);
    AppendPart(key_, pixelSize);
    AppendPart(key_, static_cast<int>(style));
    key_ += text;
    return key_;
}

Vector2 UIRenderer::MeasureText(std::string_view text, const Font& font, int pixelSize,
                                FontStyle style) {
    const std::string& key = TextKey(text, font, pixelSize, style);
    if (const Vector2* known = measures_.Find(key, frame_)) return *known;
    Vector2 size{pixelSize * 0.6f * static_cast<float>(text.size()), pixelSize * 1.2f};
    if (TTF_Font* f = fonts_.At(font, pixelSize, style)) {
        int w = 0, h = 0;
        run_.assign(text);
        if (!text.empty()) TTF_SizeUTF8(f, run_.c_str(), &w, &h);
        size = {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(f))};
    }
    return *measures_.Insert(key, size, frame_);
}

void UIRenderer::DrawText(std::string_view text, const Font& font, int pixelSize, FontStyle style,
                          const ScreenQuad& quad, Color color) {
    if (text.empty() || !Visible(quad)) return;
    const std::string& key = TextKey(text, font, pixelSize, style);
    const CachedTexture* entry = texts_.Find(key, frame_);
    if (!entry) {
        CachedTexture made;
        if (TTF_Font* f = fonts_.At(font, pixelSize, style)) {
            run_.assign(text);
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(f, run_.c_str(), SDL_Color{255, 255, 255, 255});
            if (surface) {
                made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
                made.width = surface->w;
                made.height = surface->h;
                SDL_FreeSurface(surface);
                if (made.texture) {
                    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
                    // The run is drawn a few percent larger or smaller than its raster; sampled
                    // to the nearest texel, a shrunk run loses whole pixel rows, and a thin
                    // stroke with them (the top of 来 gone, it reads 米).
                    SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
                }
            }
        }
        entry = texts_.Insert(key, std::move(made), frame_);
        texturesChanged_ = true;
    }
    if (!entry->texture) return;
    // Between two pixel rows, a run sampled linearly (WebGL, OpenGL) is smeared over both and
    // reads blurred; moved onto whole pixels it stays as sharp as its raster.
    ScreenQuad onPixels = quad;
    const Vector2 shift =
        Vector2{std::round(quad.corner[0].x), std::round(quad.corner[0].y)} - quad.corner[0];
    for (Vector2& corner : onPixels.corner)
        corner = corner + shift;
    Submit(entry->texture.get(), onPixels, color);
}

}  // namespace engine
