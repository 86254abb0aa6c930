#include "engine/render/UIRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/Parallel.h"
#include "engine/data/AtomicFile.h"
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
// A picture of more pixels than this is rasterised in bands side by side, when there are at
// least as many workers as bands. Each band holds the whole parsed picture: a few are enough.
constexpr int kPixelsABand = 256 * 1024;
constexpr int kMostBands = 4;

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

// SDL's software renderer copies a texture drawn at its own size several times faster than
// one scaled by a fraction of a pixel (a swaying sign, a text run a hair off its raster): an
// upright quad within a pixel of its texels' size is drawn at that size, on whole pixels. Any
// other upright quad gets its edges rounded, so that it covers the pixels whose centres it
// covers, as a GPU (the browser's WebGL) draws it; left between pixels, the software renderer
// puts its edges a pixel off.
void SnapToTexels(SDL_Vertex (&v)[4], SDL_Texture* texture) {
    if (!texture) return;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    float u0 = v[0].tex_coord.x, u1 = u0, v0 = v[0].tex_coord.y, v1 = v0;
    for (const SDL_Vertex& c : v) {
        x0 = std::min(x0, c.position.x), x1 = std::max(x1, c.position.x);
        y0 = std::min(y0, c.position.y), y1 = std::max(y1, c.position.y);
        u0 = std::min(u0, c.tex_coord.x), u1 = std::max(u1, c.tex_coord.x);
        v0 = std::min(v0, c.tex_coord.y), v1 = std::max(v1, c.tex_coord.y);
    }
    for (const SDL_Vertex& c : v)
        if ((c.position.x != x0 && c.position.x != x1) ||
            (c.position.y != y0 && c.position.y != y1))
            return;  // turned
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    const float texelsX = (u1 - u0) * static_cast<float>(w);
    const float texelsY = (v1 - v0) * static_cast<float>(h);
    const bool atTexels =
        std::fabs(x1 - x0 - texelsX) < 1.0f && std::fabs(y1 - y0 - texelsY) < 1.0f;
    const float left = std::round(x0), top = std::round(y0);
    const float right = atTexels ? left + std::round(texelsX) : std::round(x1);
    const float bottom = atTexels ? top + std::round(texelsY) : std::round(y1);
    for (SDL_Vertex& c : v) {
        c.position.x = c.position.x == x0 ? left : right;
        c.position.y = c.position.y == y0 ? top : bottom;
    }
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

float GradeOr(const Material& material, const char* parameter, float neutral) {
    return material.HasProperty(parameter) ? material.GetFloat(parameter) : neutral;
}

}  // namespace

UIRenderer::UIRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      texts_(kMaxTexts, kIdleFrames),
      pictures_(kMaxPictures, kIdleFrames),
      measures_(kMaxMeasures, kIdleFrames),
      // SDL's GPU renderers leave their context current once made.
      framesInFlight_(software_ ? std::nullopt : FramesInFlight::OfCurrentGl()) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        Debug::LogError("text cannot be drawn: {}", TTF_GetError());
}

UIRenderer::~UIRenderer() {
    if (keeper_.joinable()) keeper_.join();
    if (firstFrame_ == FirstFrame::Drawn) EndFirstFrame();
    texts_.Clear();
    pictures_.Clear();
}

bool UIRenderer::Quad::operator==(const Quad& other) const {
    return texture == other.texture && std::memcmp(vertices, other.vertices, sizeof vertices) == 0;
}

void UIRenderer::ForecastFirstFrame(std::string listFile,
                                    std::unique_ptr<FirstFrameForecast> forecast) {
    forecastFile_ = std::move(listFile);
    forecast_ = std::move(forecast);
    firstFrame_ = FirstFrame::Next;
}

void UIRenderer::BeginFirstFrame() {
    firstFrame_ = FirstFrame::Drawn;
    listing_ = std::make_unique<FirstFrameList>();
    listed_.clear();
    if (!forecast_) return;
    forecast_->Finish();
    for (const auto& [key, size] : forecast_->measures())
        measures_.Insert(key, size, frame_);
    fonts_.Adopt(forecast_->faces());
}

void UIRenderer::EndFirstFrame() {
    firstFrame_ = FirstFrame::Done;
    const bool same = forecast_ && forecast_->list() == *listing_;
    forecast_.reset();
    if (!same && !forecastFile_.empty()) {
        // Only a forecast: no fsync, and a list cut short is refused as damaged.
        const std::string text = listing_->ToText();
        const std::string temp = forecastFile_ + ".tmp";
        const int file = CreateFileAfresh(temp);
        bool ok = file >= 0 && WriteAll(file, text.data(), text.size());
        ok = file >= 0 && ::close(file) == 0 && ok;
        if (!ok || std::rename(temp.c_str(), forecastFile_.c_str()) != 0) ::unlink(temp.c_str());
    }
    listing_.reset();
    listed_.clear();
}

void UIRenderer::ListRun(std::vector<FirstFrameList::Run>& runs, const std::string& key,
                         std::string_view text, const Font& font, int pixelSize, FontStyle style) {
    // A run both measured and rasterised is listed in each.
    std::string listed = (&runs == &listing_->measured ? "m" : "r") + key;
    if (listed_.insert(std::move(listed)).second)
        runs.push_back({Font{font.path, font.faceIndex, ""}, pixelSize, style, std::string(text)});
}

bool UIRenderer::RenderFrame(bool onlyIfChanged) {
    if (firstFrame_ == FirstFrame::Drawn) EndFirstFrame();
    drawnKept_.clear();
    ++frame_;
    if (firstFrame_ == FirstFrame::Next) BeginFirstFrame();
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    submitted_.clear();
    texturesChanged_ = false;
    Canvas::ActiveLayers(layers_);
    for (Canvas* layer : layers_)
        WalkLayer(layer,
                  [&](const DrawnGraphic& d) { d.graphic->Draw(*this, d.toScreen, d.alpha); });
    MakeWantedPictures();
    // A texture made this frame may sit where a freed one was: the same pointer, other pixels.
    const bool same = !texturesChanged_ && submitted_ == lastDrawn_;
    if (!(onlyIfChanged && same)) DrawSubmitted();
    std::swap(submitted_, lastDrawn_);
    if (texts_.Evict(frame_) + pictures_.Evict(frame_) > 0) lastDrawn_.clear();
    measures_.Evict(frame_);
    return !(onlyIfChanged && same);
}

void UIRenderer::Present() {
    SDL_RenderPresent(renderer_);
    framesInFlight_.Presented();
    if (firstFrame_ == FirstFrame::Drawn) EndFirstFrame();
}

void UIRenderer::DrawSubmitted() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_);
    // Triangles from the top-left corner: SDL 2.26's software renderer copies a quad listed from
    // the bottom-left as a flipped blit that tears large pictures or crashes.
    static constexpr int kIndices[] = {3, 2, 1, 3, 1, 0};
    for (const Quad& quad : submitted_) {
        if (!software_) {
            SDL_RenderGeometry(renderer_, quad.texture, quad.vertices, 4, kIndices, 6);
            continue;
        }
        SDL_Vertex snapped[4];
        std::copy(std::begin(quad.vertices), std::end(quad.vertices), snapped);
        SnapToTexels(snapped, quad.texture);
        SDL_RenderGeometry(renderer_, quad.texture, snapped, 4, kIndices, 6);
    }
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

bool UIRenderer::Submit(SDL_Texture* texture, const ScreenQuad& q, Color color) {
    if (!Visible(q)) return false;
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (c.a == 0) return false;
    Quad& quad = submitted_.emplace_back();
    quad.texture = texture;
    for (int i = 0; i < 4; ++i) {
        // Canvas space is y-up; the renderer's is y-down.
        quad.vertices[i].position = {q.corner[i].x,
                                     static_cast<float>(screenHeight_) - q.corner[i].y};
        quad.vertices[i].color = c;
        quad.vertices[i].tex_coord = {q.uv[i].x, q.uv[i].y};
    }
    return true;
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
    if (const CachedTexture* entry = pictures_.Find(key_, frame_)) {
        if (entry->texture) Submit(entry->texture.get(), quad, color);
        return;
    }
    auto wanted = std::find_if(wanted_.begin(), wanted_.end(),
                               [&](const WantedPicture& w) { return w.key == key_; });
    const auto index = static_cast<std::size_t>(wanted - wanted_.begin());
    if (wanted == wanted_.end()) {
        WantedPicture& want = wanted_.emplace_back();
        want.key = key_;
        want.picture = picture;
        want.width = w;
        want.height = h;
        want.material = material;
    }
    if (Submit(nullptr, quad, color)) waiting_.emplace_back(submitted_.size() - 1, index);
}

void UIRenderer::MakeWantedPictures() {
    if (wanted_.empty()) return;
    texturesChanged_ = true;
    // Kept rasters are only mapped here; the rest are rasterised side by side: the large ones
    // one after another, each in bands of rows, then the small ones all at once. The frame
    // waits for no single worker with the whole background; the rasters made stay beside
    // their textures until the keeper has written them to the cache.
    std::vector<WantedPicture*> small;
    for (WantedPicture& want : wanted_) {
        want.svg = source_.Svg(want.picture);
        if (!want.svg) continue;
        if (diskCache_.enabled() || shipped_.enabled()) {
            const std::string_view key = want.key;
            want.diskKey = PictureCache::KeyOf(*want.svg, key.substr(key.find(':') + 1));
            if (listing_) listing_->pictures.push_back(want.diskKey);
            if (forecast_) want.raster = forecast_->TakeRaster(want.diskKey);
            if (want.raster) ++forecastUsed_;
            if (!want.raster) want.raster = diskCache_.Find(want.diskKey);
            if (!want.raster) want.raster = shipped_.Find(want.diskKey);
        }
        if (want.raster) continue;
        if (BandsOf(want) == 1) {
            small.push_back(&want);
            continue;
        }
        Rasterise({&want});
        MakeTexture(want);
    }
    std::sort(small.begin(), small.end(), [](const auto* a, const auto* b) {
        return a->width * a->height > b->width * b->height;
    });
    Rasterise(small);
    for (WantedPicture& want : wanted_)
        if (!want.made) MakeTexture(want);
    // From the back, so the indices of the quads still to see stay as they were.
    for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it) {
        SDL_Texture* texture = wanted_[it->second].texture;
        if (texture)
            submitted_[it->first].texture = texture;
        else
            submitted_.erase(submitted_.begin() + static_cast<std::ptrdiff_t>(it->first));
    }
    wanted_.clear();
    waiting_.clear();
    if (!toKeep_.empty()) KeepMadeRasters();
}

void UIRenderer::KeepMadeRasters() {
    if (keeper_.joinable()) keeper_.join();
    auto write = [cache = diskCache_, rasters = std::move(toKeep_)] {
        for (const auto& [key, raster] : rasters)
            cache.Keep(key, raster.get());
        cache.Trim();
    };
    toKeep_.clear();
    try {
        keeper_ = std::thread(std::move(write));
    } catch (const std::system_error&) {
        // No thread to be had: these rasters are made again by a later start.
    }
}

int UIRenderer::BandsOf(const WantedPicture& want) {
    // Each band reads the whole SVG and sets up all its shapes: worth it with cores to spare.
    const int workers = static_cast<int>(ParallelWorkers());
    if (workers < kMostBands) return 1;
    const int rows = PictureSource::RowsOf(*want.svg, want.width, want.height);
    const int bands = std::clamp(want.width * rows / kPixelsABand, 1, kMostBands);
    return rows >= bands ? bands : 1;
}

void UIRenderer::Rasterise(const std::vector<WantedPicture*>& wants) {
    struct Band {
        WantedPicture* want;
        int firstRow = 0;
        int rows = 0;  // 0: the whole picture
        Raster part{};
        std::string error{};
    };
    std::vector<Band> bands;
    for (WantedPicture* want : wants) {
        const int count = BandsOf(*want);
        if (count == 1) {
            bands.push_back({.want = want});
            continue;
        }
        const int rows = PictureSource::RowsOf(*want->svg, want->width, want->height);
        const int columns = PictureSource::ColumnsOf(*want->svg, want->width, want->height);
        want->raster.reset(
            SDL_CreateRGBSurfaceWithFormat(0, columns, rows, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int i = 0; i < count; ++i)
            bands.push_back({.want = want,
                             .firstRow = rows * i / count,
                             .rows = rows * (i + 1) / count - rows * i / count});
    }
    ForEachInParallel(bands.size(), [&](std::size_t i) {
        Band& band = bands[i];
        WantedPicture& want = *band.want;
        if (band.rows == 0) {
            want.raster.reset(PictureSource::RasteriseSvg(*want.svg, want.width, want.height,
                                                          want.material, want.error));
            return;
        }
        band.part.reset(PictureSource::RasteriseSvgRows(*want.svg, want.width, want.height,
                                                        band.firstRow, band.rows, want.material,
                                                        band.error));
        if (!band.part || !want.raster) return;
        // Each band writes its own rows.
        const int rows = std::min(band.rows, band.part->h);
        const auto row = static_cast<std::size_t>(std::min(want.raster->w, band.part->w)) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(static_cast<char*>(want.raster->pixels) +
                            static_cast<std::size_t>(band.firstRow + y) * want.raster->pitch,
                        static_cast<const char*>(band.part->pixels) +
                            static_cast<std::size_t>(y) * band.part->pitch,
                        row);
        band.part.reset();
    });
    for (Band& band : bands)
        if (band.rows != 0 && !band.error.empty()) {
            band.want->error = band.error;
            band.want->raster.reset();
        }
}

void UIRenderer::MakeTexture(WantedPicture& want) {
    TexturePtr texture;
    if (want.raster) {
        texture.reset(SDL_CreateTextureFromSurface(renderer_, want.raster.get()));
        if (IsKept(want.raster))
            drawnKept_.push_back(std::move(want.raster));
        else if (diskCache_.enabled())
            toKeep_.emplace_back(want.diskKey, std::move(want.raster));
        want.raster.reset();
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    } else if (want.svg) {
        source_.Broken(want.picture, want.error);
    }
    want.texture = texture.get();
    want.made = true;
    pictures_.Insert(want.key, {std::move(texture), want.width, want.height}, frame_);
}

const std::string& UIRenderer::TextKey(std::string_view text, const Font& font, int pixelSize,
                                       FontStyle style) {
    MakeTextKey(key_, text, font, pixelSize, style);
    return key_;
}

Vector2 UIRenderer::MeasureText(std::string_view text, const Font& font, int pixelSize,
                                FontStyle style) {
    const std::string& key = TextKey(text, font, pixelSize, style);
    if (listing_) ListRun(listing_->measured, key, text, font, pixelSize, style);
    if (const Vector2* known = measures_.Find(key, frame_)) return *known;
    Vector2 size{pixelSize * 0.6f * static_cast<float>(text.size()), pixelSize * 1.2f};
    if (TTF_Font* f = fonts_.At(font, pixelSize, style)) size = MeasureRun(f, text, run_);
    return *measures_.Insert(key, size, frame_);
}

void UIRenderer::DrawText(std::string_view text, const Font& font, int pixelSize, FontStyle style,
                          const ScreenQuad& quad, Color color) {
    if (text.empty() || !Visible(quad)) return;
    const std::string& key = TextKey(text, font, pixelSize, style);
    if (listing_) ListRun(listing_->rasterised, key, text, font, pixelSize, style);
    const CachedTexture* entry = texts_.Find(key, frame_);
    if (!entry) {
        CachedTexture made;
        SDL_Surface* surface = forecast_ ? forecast_->TakeRun(key) : nullptr;
        if (surface) {
            ++forecastUsed_;
        } else if (TTF_Font* f = fonts_.At(font, pixelSize, style)) {
            surface = RasteriseRun(f, text, run_);
        }
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
            made.width = surface->w;
            made.height = surface->h;
            SDL_FreeSurface(surface);
            if (made.texture) {
                SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
                // The run is drawn a few percent larger or smaller than its raster; sampled to
                // the nearest texel, a shrunk run loses whole pixel rows, and a thin stroke
                // with them (the top of 来 gone, it reads 米).
                SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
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
