// Frame cost of a busy screen (300 pictures, 100 labels at 1920x1080, software renderer)
// through the UI layer against a bare SDL loop drawing the same textures; time from start to
// the first presented frame; peak memory.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/render/FontLocator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"

namespace {

using namespace engine;

constexpr int kPictures = 300;
constexpr int kLabels = 100;
constexpr const char* kArt = "ui/slider_handle";

// The number makes each text different, so no two labels can share one rendered picture.
std::string LabelText(int i) {
    return "第" + std::to_string(i) + "桌：羊肉串十串，多放辣";
}

// Returns null when the platform can't be created, which callers must check. The default font set
// here is also the one the bare loop opens.
std::unique_ptr<Platform> HeadlessScreen() {
    // SDL reads this hint when a renderer is created, so it has to come before Platform::Create.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Debug::SetConsoleEnabled(false);
    std::string error;
    PlatformOptions options;
    options.headless = true;
    auto platform = Platform::Create(options, error);
    if (platform) platform->Install();
    if (auto font = FindChineseFont()) Font::SetDefault(*font);
    return platform;
}

void BuildBusyScreen() {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    for (int i = 0; i < kPictures; ++i) {
        RectTransform* rt = CreateUIRect("picture", canvas);
        // Twenty to a row, 96 apart, rows 64 apart: picture 25 stands at (480, 64). At 128 square
        // the pictures overlap, so pixels are drawn more than once.
        rt->Place({0, 0}, {static_cast<float>(i % 20 * 96), static_cast<float>(i / 20 * 64)},
                  {128, 128});
        rt->gameObject()->AddComponent<Image>()->SetSprite(kArt);
    }
    for (int i = 0; i < kLabels; ++i) {
        RectTransform* rt = CreateUIRect("label", canvas);
        // Four to a row in 25 rows: label 99 stands at (1440, 1008).
        rt->Place({0, 0}, {static_cast<float>(i % 4 * 480), static_cast<float>(i / 4 * 42)},
                  {480, 40});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->text = LabelText(i);
        text->fontSize = 28;
        text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    }
}

// The same picture and texts as textures of their own, copied straight with SDL each frame.
void BM_BareSdlLoop(benchmark::State& state) {
    // Declared first and so destroyed last, after the textures made with its renderer are gone.
    auto platform = HeadlessScreen();
    if (!platform) return state.SkipWithError("no headless screen");
    SDL_Renderer* renderer = platform->sdlRenderer();
    const std::string svg =
        AssetRegistry::Instance().assetFolder() + "/art/" + std::string(kArt) + ".svg";
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    // Rasterised at the size it is drawn, so the copies in the loop need no scaling.
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, 128, 128);
    // The sized SVG loader leaves the stream open, so it is closed here.
    SDL_RWclose(rw);
    SDL_Texture* pictureTexture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    TTF_Font* font = TTF_OpenFontIndex(Font::Default().path.c_str(), 28, Font::Default().faceIndex);
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_FRect> labelRects;
    for (int i = 0; i < kLabels; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), {255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
        // SDL measures y down from the top, the canvas layout up from the bottom. A label 40 high
        // in row 1 has its top at 1080 - 42 - 40 = 998, which is 1040 - 42.
        labelRects.push_back({static_cast<float>(i % 4 * 480),
                              static_cast<float>(1040 - i / 4 * 42), static_cast<float>(s->w),
                              static_cast<float>(s->h)});
        SDL_FreeSurface(s);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0x1c, 0x19, 0x17, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kPictures; ++i) {
            // The same flip for the pictures: number 25, in row 1, gets y = 1080 - 128 - 64 = 888.
            const SDL_FRect r{static_cast<float>(i % 20 * 96),
                              static_cast<float>(1080 - 128 - i / 20 * 64), 128, 128};
            SDL_RenderCopyF(renderer, pictureTexture, nullptr, &r);
        }
        for (int i = 0; i < kLabels; ++i)
            SDL_RenderCopyF(renderer, labels[i], nullptr, &labelRects[i]);
        // SDL may queue draw calls; the flush makes the software renderer carry them out inside
        // the timed part. Both frame benchmarks end this way, without presenting.
        SDL_RenderFlush(renderer);
    }
    for (SDL_Texture* t : labels)
        SDL_DestroyTexture(t);
    SDL_DestroyTexture(pictureTexture);
    TTF_CloseFont(font);
}

void BM_UiFrame(benchmark::State& state) {
    auto platform = HeadlessScreen();
    if (!platform) return state.SkipWithError("no headless screen");
    BuildBusyScreen();
    UIRenderer& ui = platform->renderer();
    ui.RenderFrame();  // rasterises and caches once
    for (auto _ : state) {
        ui.RenderFrame();
        SDL_RenderFlush(platform->sdlRenderer());
    }
    state.counters["cached_texts"] = static_cast<double>(ui.cachedTextCount());
    // Clears the engine's objects while the platform still exists, since the local platform is
    // destroyed only on return.
    Engine::Reset();
}

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto platform = HeadlessScreen();
        if (!platform) return state.SkipWithError("no headless screen");
        BuildBusyScreen();
        platform->renderer().RenderFrame();
        SDL_RenderPresent(platform->sdlRenderer());
        // The interval ends here, so the reset below and the destruction of the platform are not
        // counted.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Without this the next iteration would build its canvas beside the old one.
        Engine::Reset();
    }
}

// Peak resident memory of the whole run so far (VmHWM), in MiB.
void BM_PeakMemory(benchmark::State& state) {
    // Nothing is timed; the loop only has to run for the library to accept the benchmark.
    for (auto _ : state) {
    }
    std::ifstream status("/proc/self/status");
    // The line gives kB after the six characters of the label, so 204800 becomes 200 MiB. Where
    // the file can't be opened, no counter appears.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            state.counters["peak_MiB"] = std::stod(line.substr(6)) / 1024.0;
}

}  // namespace

BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
// Registered last, so that in a full run the peak includes the benchmarks above; run alone through
// a filter, it shows only its own process.
BENCHMARK(BM_PeakMemory)->Iterations(1);

BENCHMARK_MAIN();
