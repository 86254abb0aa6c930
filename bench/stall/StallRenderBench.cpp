// Frame time of the stall evening at a busy moment, drawn by the software renderer at
// 1920x1080: three customers, twelve skewers on a high fire, the arm shaking, a review
// scrolling. Against it, in the same run, a bare SDL loop that draws the very same textures at
// the same places (recorded from one stall frame), so the figures show what the engine's walk,
// layout and caches cost on top of SDL's own drawing.
#include <unistd.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/render/FontLocator.h"
#include "engine/render/PictureSource.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/Bootstrap.h"
#include "game/Common/Catalogues.h"
#include "game/Common/Player/UserDataManager.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 1920, kHeight = 1080;
// Often enough that an arm is always swinging (one swing lasts about 0.45 s).
constexpr int kFramesBetweenShakes = 24;

// The stall evening opened from the prepared evening record and made busy.
class BusyStall {
  public:
    BusyStall()
        : folder_(std::filesystem::temp_directory_path() /
                  ("ng-bench-stall-" + std::to_string(::getpid()))) {
        engine::Debug::SetConsoleEnabled(false);
        std::filesystem::create_directories(folder_);
        const auto record = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
        engine::WriteFileAtomically(
            (folder_ / "prefs.json").string(),
            engine::OrderedJson{{"USER_DATA", record.value_or("{}")}}.dump());
        engine::PreferenceStore::Instance().Open(folder_.string());
        engine::DeviceClock::Fix({2026, 5, 22, 20, 0, 0});
        engine::Random::InitState(10);  // three customers, the first wants twelve skewers
        if (auto font = engine::FindChineseFont()) engine::Font::SetDefault(*font);

        engine::PlatformOptions screen;
        screen.headless = true;
        screen.width = kWidth;
        screen.height = kHeight;
        std::string error;
        platform_ = engine::Platform::Create(screen, error);
        if (!platform_) {
            engine::Debug::LogError("no offscreen screen: {}", error);
            return;
        }
        platform_->Install();
        if (!game::LoadCatalogues(error)) engine::Debug::LogError("{}", error);
        scenes::RegisterAllScenes();
        engine::SceneManager::SetBootstrap(game::EnsureServices);
        engine::Engine::LoadFirstScene("WorkPlace");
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
    ~BusyStall() {
        engine::Engine::Reset();
        platform_.reset();
        engine::PreferenceStore::Instance().Close();
        engine::DeviceClock::Unfix();
        std::filesystem::remove_all(folder_);
    }

    bool ready() const { return platform_ != nullptr; }
    engine::UIRenderer& renderer() { return platform_->renderer(); }
    SDL_Renderer* sdl() { return platform_->sdlRenderer(); }

    // An arm always swinging and a review always scrolling, outside the timed part.
    void KeepBusy() {
        if (++frames_ % kFramesBetweenShakes == 0)
            game::SeasonManager::Instance->Shake(
                game::SeasonManager::Instance->GetSeasonItem(game::SeasonType::Onion));
        engine::GameObject* review = engine::Driver::Find("ReviewBarrageUI");
        auto* barrage = review ? review->GetComponent<game::ReviewBarrageUI>() : nullptr;
        if (barrage && !barrage->IsScrolling())
            barrage->Play("老板火候掌握得太好了，鸡翅香迷糊了。", true);
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Platform> platform_;
    long long frames_ = 0;
};

BusyStall& Stall() {
    static BusyStall stall;
    return stall;
}

// One stall frame's drawing as a list of textured quads, with the textures made once.
class RecordedFrame : public engine::DrawContext {
  public:
    explicit RecordedFrame(BusyStall& stall) : stall_(stall) {
        for (engine::Canvas* layer : engine::Canvas::ActiveLayers())
            engine::WalkLayer(layer, [&](const engine::DrawnGraphic& d) {
                d.graphic->Draw(*this, d.toScreen, d.alpha);
            });
    }
    ~RecordedFrame() override {
        for (SDL_Texture* texture : textures_)
            SDL_DestroyTexture(texture);
        for (TTF_Font* font : fonts_)
            TTF_CloseFont(font);
    }

    std::size_t quadCount() const { return quads_.size(); }
    // What the bare start-up program makes to hold the same textures (see bench/README.md).
    void WriteRecipe(const char* path) const { std::ofstream(path) << recipe_.str(); }
    // The bare loop's frame: clear, then every quad with its texture, as SDL draws them.
    void Draw(SDL_Renderer* renderer) const {
        SDL_SetRenderDrawColor(renderer, 20, 16, 24, 255);
        SDL_RenderClear(renderer);
        static constexpr int kIndices[] = {3, 2, 1, 3, 1, 0};
        for (const Quad& quad : quads_)
            SDL_RenderGeometry(renderer, quad.texture, quad.vertices, 4, kIndices, 6);
    }

    void FillQuad(const engine::ScreenQuad& quad, engine::Color color) override {
        Add(nullptr, quad, color);
    }
    engine::Vector2 NaturalSize(engine::PictureRef picture) override {
        return stall_.renderer().NaturalSize(picture);
    }
    void DrawPicture(engine::PictureRef picture, engine::Vector2 pixelSize,
                     const engine::Material* material, const engine::ScreenQuad& quad,
                     engine::Color color) override {
        const int w = std::max(1, static_cast<int>(std::ceil(pixelSize.x)));
        const int h = std::max(1, static_cast<int>(std::ceil(pixelSize.y)));
        Add(Texture(source_.Rasterise(picture, w, h, material)), quad, color);
        if (auto name = source_.NameOf(picture))
            recipe_ << "picture " << w << " " << h << " "
                    << engine::AssetRegistry::Instance().assetFolder() << "/art/" << *name
                    << ".svg\n";
    }
    engine::Vector2 MeasureText(std::string_view text, const engine::Font& font, int pixelSize,
                                engine::FontStyle style) override {
        return stall_.renderer().MeasureText(text, font, pixelSize, style);
    }
    void DrawText(std::string_view text, const engine::Font& font, int pixelSize,
                  engine::FontStyle style, const engine::ScreenQuad& quad,
                  engine::Color color) override {
        if (text.empty()) return;
        TTF_Font* face = TTF_OpenFontIndex(font.path.c_str(), pixelSize, font.faceIndex);
        if (!face) return;
        fonts_.push_back(face);
        if (style == engine::FontStyle::Bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
        recipe_ << "text " << pixelSize << " " << (style == engine::FontStyle::Bold) << " " << text
                << "\n";
        Add(Texture(TTF_RenderUTF8_Blended(face, std::string(text).c_str(), {255, 255, 255, 255})),
            quad, color);
    }

  private:
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
    };

    SDL_Texture* Texture(SDL_Surface* surface) {
        if (!surface) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(stall_.sdl(), surface);
        SDL_FreeSurface(surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            textures_.push_back(texture);
        }
        return texture;
    }
    void Add(SDL_Texture* texture, const engine::ScreenQuad& q, engine::Color color) {
        auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
        Quad quad{texture, {}};
        for (int i = 0; i < 4; ++i)
            quad.vertices[i] = {
                {q.corner[i].x, kHeight - q.corner[i].y},
                {channel(color.r), channel(color.g), channel(color.b), channel(color.a)},
                {q.uv[i].x, q.uv[i].y}};
        quads_.push_back(quad);
    }

    BusyStall& stall_;
    engine::PictureSource source_;
    std::vector<Quad> quads_;
    std::vector<SDL_Texture*> textures_;
    std::vector<TTF_Font*> fonts_;
    std::ostringstream recipe_;
};

// A whole frame: the game's update and the drawing of every layer.
void BM_BusyStallFrame(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    for (auto _ : state) {
        state.PauseTiming();
        stall.KeepBusy();
        state.ResumeTiming();
        engine::Engine::Step(kFrame);
        stall.renderer().RenderFrame();
        SDL_RenderFlush(stall.sdl());
    }
}
BENCHMARK(BM_BusyStallFrame)->Unit(benchmark::kMillisecond);

// The drawing alone, of the same frame each time.
void BM_BusyStallDrawing(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    for (auto _ : state) {
        stall.renderer().RenderFrame();
        SDL_RenderFlush(stall.sdl());
    }
}
BENCHMARK(BM_BusyStallDrawing)->Unit(benchmark::kMillisecond);

// Heap allocations of one busy frame in its steady state: the logic (Engine::Step) and the
// drawing apart, each the mean over the timed frames, and the share of frames whose logic
// allocates at all (those where a shake makes its falling seasoning).
void BM_BusyStallAllocations(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    for (int i = 0; i < 120; ++i) {  // every cache warm, every vector at its size
        stall.KeepBusy();
        engine::Engine::Step(kFrame);
        stall.renderer().RenderFrame();
    }
    std::size_t logic = 0, drawing = 0, allocating = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stall.KeepBusy();
        state.ResumeTiming();
        const std::size_t before = HeapAllocations();
        engine::Engine::Step(kFrame);
        const std::size_t stepped = HeapAllocations();
        stall.renderer().RenderFrame();
        drawing += HeapAllocations() - stepped;
        logic += stepped - before;
        allocating += stepped != before;
    }
    state.counters["logic_allocs"] =
        benchmark::Counter(double(logic), benchmark::Counter::kAvgIterations);
    state.counters["draw_allocs"] =
        benchmark::Counter(double(drawing), benchmark::Counter::kAvgIterations);
    state.counters["allocating_frames"] =
        benchmark::Counter(double(allocating), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyStallAllocations)->Iterations(600)->Unit(benchmark::kMillisecond);

// The same textures at the same places, drawn by a bare SDL loop.
void BM_BareSdlSameTextures(benchmark::State& state) {
    BusyStall& stall = Stall();
    if (!stall.ready()) return state.SkipWithError("no offscreen screen");
    const RecordedFrame frame(stall);
    if (const char* recipe = std::getenv("NG_FRAME_RECIPE")) frame.WriteRecipe(recipe);
    for (auto _ : state) {
        frame.Draw(stall.sdl());
        SDL_RenderFlush(stall.sdl());
    }
    state.counters["quads"] = static_cast<double>(frame.quadCount());
}
BENCHMARK(BM_BareSdlSameTextures)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
