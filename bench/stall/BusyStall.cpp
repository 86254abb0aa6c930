/*
 * Starts the real game in the WorkPlace scene with a fixed clock, random seed and saved record,
 * clicks its way to a loaded grill, and can then capture one frame of its drawing as plain
 * textured quads. The stall must be built first and outlive any recording, since a recording asks
 * it for sizes and creates textures on its SDL renderer. During capture the recording stands in as
 * the drawing target: each graphic's calls become quads and lines of a text recipe. Painting the
 * quads again needs only SDL and none of the engine's UI walk.
 */
#include "bench/stall/BusyStall.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/render/FontLocator.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Root/Bootstrap.h"
#include "game/Root/Catalogues.h"
#include "scenes/Scenes.h"

namespace bench {

namespace {
// Often enough that an arm is always swinging (one swing lasts about 0.45 s).
constexpr int kFramesBetweenShakes = 24;
}  // namespace

BusyStall::BusyStall(bool headless)
    : folder_(std::filesystem::temp_directory_path() /
              ("ng-bench-stall-" + std::to_string(::getpid()))) {
    engine::Debug::SetConsoleEnabled(false);
    std::filesystem::create_directories(folder_);
    const auto record = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
    // The record is nested under USER_DATA in prefs.json and written before the store opens the
    // folder. If the record can't be read, an empty object takes its place.
    engine::WriteFileAtomically((folder_ / "prefs.json").string(),
                                engine::OrderedJson{{"USER_DATA", record.value_or("{}")}}.dump());
    engine::PreferenceStore::Instance().Open(folder_.string());
    engine::DeviceClock::Fix({2026, 5, 22, 20, 0, 0});
    engine::Random::InitState(10);  // three customers, the first wants twelve skewers
    if (auto font = engine::FindChineseFont()) engine::Font::SetDefault(*font);

    engine::PlatformOptions screen;
    screen.headless = headless;
    screen.windowed = !headless;
    screen.width = kWidth;
    screen.height = kHeight;
    std::string error;
    platform_ = engine::Platform::Create(screen, error);
    if (!platform_) {
        engine::Debug::LogError("no screen: {}", error);
        return;
    }
    platform_->Install();
    if (!game::LoadCatalogues(error)) engine::Debug::LogError("{}", error);
    scenes::RegisterAllScenes();
    // The bootstrap and the scene list must be in place before the first scene loads, because
    // loading it relies on both.
    engine::SceneManager::SetBootstrap(game::EnsureServices);
    engine::Engine::LoadFirstScene("WorkPlace");
    // Thirty frames run before the first click so that the scene's objects have started and can be
    // found by name.
    engine::Driver::Frames(30);
    engine::Driver::Click("OrderItemUI");
    engine::Driver::Click("RightBottomMeat");
    for (int i = 0; i < 14; ++i)
        engine::Driver::Click("AddCoalButton");
    for (const char* bottle : {"CuminJar", "ChiliJar", "SesameJar", "OnionJar"})
        engine::Driver::Click(bottle);
    engine::Driver::Frames(60);
    // From now on the arm swings without seasoning anything, so nothing piles up.
    game::UserDataManager::Instance->getSeasonTimeDataBySeasonType(game::SeasonType::Onion)
        ->remainTime = 0;
}

// The order matters: engine objects go while the platform still exists, then the platform, and
// last the folder the store was opened on.
BusyStall::~BusyStall() {
    engine::Engine::Reset();
    platform_.reset();
    std::filesystem::remove_all(folder_);
}

// Built on the first call and shared by every later caller, so the scene is set up once per
// process.
BusyStall& Stall() {
    static BusyStall stall;
    return stall;
}

void BusyStall::KeepBusy() {
    // Shakes on calls 24, 48, 72 and so on. At 60 frames a second that is every 0.4 s, shorter
    // than one swing.
    if (++frames_ % kFramesBetweenShakes == 0)
        game::SeasonManager::Instance->Shake(
            game::SeasonManager::Instance->GetSeasonItem(game::SeasonType::Onion));
    engine::GameObject* review = engine::Driver::Find("ReviewBarrageUI");
    auto* barrage = review ? review->GetComponent<game::ReviewBarrageUI>() : nullptr;
    // Play is called only when nothing is scrolling, so a running review is left to finish rather
    // than restarted each frame.
    if (barrage && !barrage->IsScrolling())
        barrage->Play("老板火候掌握得太好了，鸡翅香迷糊了。", true);
}

RecordedFrame::RecordedFrame(BusyStall& stall) : stall_(stall) {
    // The layers are walked in drawing order and quads are appended as they come, so later quads
    // paint over earlier ones, as on the screen.
    for (engine::Canvas* layer : engine::Canvas::ActiveLayers())
        engine::WalkLayer(layer, [&](const engine::DrawnGraphic& d) {
            d.graphic->Draw(*this, d.toScreen, d.alpha);
        });
}

// Textures belong to the stall's renderer, so the recording must be destroyed before the stall.
RecordedFrame::~RecordedFrame() {
    for (SDL_Texture* texture : textures_)
        SDL_DestroyTexture(texture);
    for (TTF_Font* font : fonts_)
        TTF_CloseFont(font);
}

void RecordedFrame::WriteRecipe(const char* path) const {
    std::ofstream(path) << recipe_.str();
}

void RecordedFrame::Draw(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, 20, 16, 24, 255);
    SDL_RenderClear(renderer);
    // Two triangles, 3-2-1 and 3-1-0, share the diagonal between corners 1 and 3 and together
    // cover the quad.
    static constexpr int kIndices[] = {3, 2, 1, 3, 1, 0};
    for (const Quad& quad : quads_)
        SDL_RenderGeometry(renderer, quad.texture, quad.vertices, 4, kIndices, 6);
}

void RecordedFrame::FillQuad(const engine::ScreenQuad& quad, engine::Color color) {
    // With no texture, SDL fills the quad with the vertex colour alone.
    Add(nullptr, quad, color);
}

engine::Vector2 RecordedFrame::NaturalSize(engine::PictureRef picture) {
    return stall_.renderer().NaturalSize(picture);
}

void RecordedFrame::DrawPicture(engine::PictureRef picture, engine::Vector2 pixelSize,
                                const engine::Material* material, const engine::ScreenQuad& quad,
                                engine::Color color) {
    // Sizes round up to whole pixels and never fall below one: 40.2 by 0 becomes 41 by 1.
    const int w = std::max(1, static_cast<int>(std::ceil(pixelSize.x)));
    const int h = std::max(1, static_cast<int>(std::ceil(pixelSize.y)));
    Add(Texture(source_.Rasterise(picture, w, h, material)), quad, color);
    // A picture without a name is still drawn but leaves no line in the recipe.
    if (auto name = source_.NameOf(picture))
        recipe_ << "picture " << w << " " << h << " "
                << engine::AssetRegistry::Instance().assetFolder() << "/art/" << *name << ".svg\n";
}

engine::Vector2 RecordedFrame::MeasureText(std::string_view text, const engine::Font& font,
                                           int pixelSize, engine::FontStyle style) {
    return stall_.renderer().MeasureText(text, font, pixelSize, style);
}

void RecordedFrame::DrawText(std::string_view text, const engine::Font& font, int pixelSize,
                             engine::FontStyle style, const engine::ScreenQuad& quad,
                             engine::Color color) {
    if (text.empty()) return;
    TTF_Font* face = TTF_OpenFontIndex(font.path.c_str(), pixelSize, font.faceIndex);
    if (!face) return;
    fonts_.push_back(face);
    if (style == engine::FontStyle::Bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    // The text comes last on its line, so it may contain spaces.
    recipe_ << "text " << pixelSize << " " << (style == engine::FontStyle::Bold) << " " << text
            << "\n";
    // Rendered in white so that the vertex colour tints it to the wanted colour. The view is
    // copied to a string because SDL_ttf needs a terminating zero.
    Add(Texture(TTF_RenderUTF8_Blended(face, std::string(text).c_str(), {255, 255, 255, 255})),
        quad, color);
}

// Takes ownership of the surface and frees it whether or not the texture could be made; the
// destructor frees the textures kept here.
SDL_Texture* RecordedFrame::Texture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(stall_.sdl(), surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures_.push_back(texture);
    }
    return texture;
}

void RecordedFrame::Add(SDL_Texture* texture, const engine::ScreenQuad& q, engine::Color color) {
    // Clamping comes before the cast, so 1.2 gives 255 instead of overflowing a byte; 0.5 gives
    // 127.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
    Quad quad{texture, {}};
    // Corner heights count up from the bottom while SDL counts down from the top, so y is flipped:
    // 0 becomes kHeight.
    for (int i = 0; i < 4; ++i)
        quad.vertices[i] = {
            {q.corner[i].x, kHeight - q.corner[i].y},
            {channel(color.r), channel(color.g), channel(color.b), channel(color.a)},
            {q.uv[i].x, q.uv[i].y}};
    quads_.push_back(quad);
}

}  // namespace bench
