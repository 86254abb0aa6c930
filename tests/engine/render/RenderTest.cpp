#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/data/AssetRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/render/FirstFrameForecast.h"
#include "engine/render/FontLocator.h"
#include "engine/ui/LineDrawer.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/ScreenshotProbe.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A headless platform drawing into a temporary art folder with one good and one broken picture.
class RenderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        folder = fs::temp_directory_path() / ("ng-render-" + std::to_string(::getpid()));
        fs::create_directories(folder / "art" / "test");
        std::ofstream(folder / "art/test/square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
               R"(<rect width="64" height="32" fill="#20c040"/></svg>)";
        std::ofstream(folder / "art/test/broken.svg") << "<svg><rect";
        AssetRegistry::Instance().SetAssetFolder(folder.string());
        std::string error;
        PlatformOptions options;
        options.headless = true;
        platform = Platform::Create(options, error);
        ASSERT_TRUE(platform) << error;
        platform->Install();
        auto font = FindChineseFont();
        ASSERT_TRUE(font) << "install fonts-noto-cjk";
        Font::SetDefault(*font);
        canvas = CreateCanvas("Canvas", nullptr);
    }
    void TearDown() override {
        UiTest::TearDown();
        platform.reset();
        fs::remove_all(folder);
    }
    std::string Shot() {
        const std::string path = (folder / "shot.png").string();
        EXPECT_TRUE(platform->Screenshot(path));
        return path;
    }

    fs::path folder;
    std::unique_ptr<Platform> platform;
    GameObject* canvas = nullptr;
};

TEST_F(RenderTest, ColoursPicturesAndChineseTextReachTheScreenshot) {
    auto* flat = Box("flat", canvas, {-600, 0}, {200, 200})->GetComponent<Image>();
    flat->color = Color::FromBytes(0xd8, 0x44, 0x2c);
    auto* faded = Box("faded", canvas, {-300, 0}, {200, 200});
    faded->GetComponent<Image>()->color = Color::white();
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* picture = Box("picture", canvas, {0, 0}, {200, 200})->GetComponent<Image>();
    picture->SetSprite("test/square");
    picture->preserveAspect = true;  // 200x100 in the middle of the box
    auto* graded = Box("graded", canvas, {300, 0}, {200, 200})->GetComponent<Image>();
    graded->SetSprite("test/square");
    graded->material = std::make_shared<Material>();
    graded->material->SetFloat("_Brightness", 0.5f);
    Box("broken", canvas, {600, 0}, {100, 100})->GetComponent<Image>()->SetSprite("test/broken");
    Box("missing", canvas, {600, 200}, {100, 100})->GetComponent<Image>()->SetSprite("test/none");

    GameObject* label = CreateUIObject("label", canvas);
    label->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 300}, {800, 120});
    auto* text = label->AddComponent<Text>();
    text->text = "夜市烤串，欢迎光临";
    text->fontSize = 64;
    text->alignment = TextAnchor::MiddleCenter;

    ScreenshotProbe shot(Shot());
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 1920);
    const Color red = shot.Mean({960 - 680, 500, 160, 80});
    EXPECT_NEAR(red.r, 0xd8 / 255.0f, 0.02);
    EXPECT_NEAR(red.g, 0x44 / 255.0f, 0.02);
    // Half-transparent white over the charcoal background.
    EXPECT_NEAR(shot.Mean({960 - 380, 500, 160, 80}).r, 0.55, 0.05);
    const Color green = shot.Mean({960 - 80, 520, 160, 40});
    EXPECT_GT(green.g, 0.7);
    EXPECT_LT(green.r, 0.2);
    EXPECT_LT(shot.Mean({960 - 80, 460, 160, 20}).g, 0.2);  // letterbox above and below
    EXPECT_NEAR(shot.Mean({960 + 220, 520, 160, 40}).g, green.g * 0.5, 0.05);
    // The text's box holds light ink, the space above it does not.
    EXPECT_GT(shot.BrightShare({960 - 300, 840 - 30, 600, 60}, 0.7f), 0.08f);
    EXPECT_EQ(shot.BrightShare({960 - 300, 1000, 600, 60}, 0.7f), 0.0f);

    const auto log = Debug::TakeCaptured();
    const auto mentions = [&](const std::string& what) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(what) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("test/broken"), 1);
    EXPECT_EQ(mentions("test/none"), 1);
    Shot();  // failures are reported once
    EXPECT_TRUE(Debug::TakeCaptured().empty());
}

// A picture drawn at the size it is rasterised is copied pixel for pixel; SDL's software
// renderer once tore such copies (square corners, a notch in the bottom edge).
TEST_F(RenderTest, LargePicturesAreDrawnWhole) {
    auto* backdrop = CreateUIObject("backdrop", canvas)->AddComponent<Image>();
    backdrop->rectTransform()->StretchToParent();
    backdrop->color = Color::FromBytes(0xd8, 0x44, 0x2c);
    std::ofstream(folder / "art/test/card.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="760">)"
           R"(<rect width="1100" height="760" rx="60" fill="#20c040"/></svg>)";
    Box("card", canvas, {0, 0}, {1100, 760})->GetComponent<Image>()->SetSprite("test/card");

    ScreenshotProbe shot(Shot());
    ASSERT_TRUE(shot.ok());
    // The card covers 410..1510 x 160..920; its rounded corners show the backdrop.
    for (const Rect& corner :
         {Rect{410, 160, 8, 8}, Rect{1502, 160, 8, 8}, Rect{410, 912, 8, 8}, Rect{1502, 912, 8, 8}})
        EXPECT_GT(shot.Mean(corner).r, 0.7) << corner.x << "," << corner.y;
    for (const Rect& inside :
         {Rect{450, 200, 40, 40}, Rect{1430, 200, 40, 40}, Rect{450, 840, 40, 40},
          Rect{1430, 840, 40, 40}, Rect{520, 162, 120, 20}})
        EXPECT_GT(shot.Mean(inside).g, 0.7) << inside.x << "," << inside.y;
}

// A picture drawn larger or smaller than its raster, its edges between pixels, covers the pixels
// whose centres it covers, as a GPU draws it (the browser's WebGL), so that the software
// renderer's frames show what the page's do.
TEST_F(RenderTest, AScaledPictureCoversThePixelsAGpuWould) {
    // 301.2x150.8 around the middle of 1920x1080, rasterised at 304x152: its edges lie at
    // 809.4 and 1110.6 across, 464.6 and 615.4 down.
    Box("scaled", canvas, {0, 0}, {301.2f, 150.8f})
        ->GetComponent<Image>()
        ->SetSprite("test/square");

    ScreenshotProbe shot(Shot());
    ASSERT_TRUE(shot.ok());
    const struct {
        Rect line;
        bool covered;
    } lines[] = {
        {{808, 500, 1, 80}, false},  {{809, 500, 1, 80}, true},   {{1110, 500, 1, 80}, true},
        {{1111, 500, 1, 80}, false}, {{900, 464, 120, 1}, false}, {{900, 465, 120, 1}, true},
        {{900, 614, 120, 1}, true},  {{900, 615, 120, 1}, false},
    };
    for (const auto& l : lines)
        EXPECT_EQ(shot.Mean(l.line).g > 0.6f, l.covered) << l.line.x << "," << l.line.y;
}

// What one run rasterised, the next draws from the kept file, until the art changes.
TEST_F(RenderTest, RasterisedPicturesAreKeptForTheNextRun) {
    const fs::path kept = folder / "kept";
    auto newRun = [&] {
        platform.reset();
        std::string error;
        platform = Platform::Create({.headless = true}, error);
        ASSERT_TRUE(platform) << error;
        platform->Install();
        platform->renderer().KeepPicturesIn(kept.string());
    };
    auto keptFiles = [&] {
        platform.reset();  // its rasters are all written once the renderer is gone
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(kept))
            files.push_back(entry.path());
        return files;
    };
    const Rect middle{960 - 80, 520, 160, 40};
    Box("picture", canvas, {0, 0}, {200, 100})->GetComponent<Image>()->SetSprite("test/square");
    newRun();
    EXPECT_GT(ScreenshotProbe(Shot()).Mean(middle).g, 0.7);
    ASSERT_EQ(keptFiles().size(), 1u);

    // Paint the kept pixels blue (after the file's header): the next run shows the file.
    const fs::path file = keptFiles().front();
    const auto size = fs::file_size(file);
    std::string pixels;
    for (std::size_t i = 0; i < (size - 24) / 4; ++i)
        pixels += std::string("\xff\x00\x00\xff", 4);  // ARGB8888, little-endian
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(24) << pixels;
    newRun();
    const Color blue = ScreenshotProbe(Shot()).Mean(middle);
    EXPECT_GT(blue.b, 0.9);
    EXPECT_LT(blue.g, 0.1);

    std::ofstream(folder / "art/test/square.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
           R"(<rect width="64" height="32" fill="#d0203c"/></svg>)";
    newRun();
    EXPECT_GT(ScreenshotProbe(Shot()).Mean(middle).r, 0.7);
    EXPECT_EQ(keptFiles().size(), 2u);
}

// The first start after an install draws the rasters shipped with the game and writes none of
// its own; a later one maps them while its window opens, as it does its own.
TEST_F(RenderTest, ShippedRastersAreDrawnAndLeftAsTheyAre) {
    const fs::path shipped = folder / "shipped", cache = folder / "cache";
    const std::string list = (cache / "first-frame.json").string();
    auto start = [&](const fs::path& keptIn, bool forecast) {
        platform.reset();
        auto made = forecast ? FirstFrameForecast::Start(list, (cache / "pictures").string(),
                                                         shipped.string())
                             : nullptr;
        EXPECT_EQ(made != nullptr, forecast);
        std::string error;
        platform = Platform::Create({.headless = true}, error);
        EXPECT_TRUE(platform) << error;
        platform->Install();
        platform->renderer().KeepPicturesIn(keptIn.string());
        platform->renderer().UseShippedPictures(shipped.string());
        platform->renderer().ForecastFirstFrame(list, std::move(made));
    };
    Box("picture", canvas, {0, 0}, {200, 100})->GetComponent<Image>()->SetSprite("test/square");
    start(shipped, false);  // as the build makes them
    Shot();
    platform.reset();
    ASSERT_EQ(std::distance(fs::directory_iterator(shipped), {}), 1);
    const fs::path file = fs::directory_iterator(shipped)->path();
    std::string blue;
    for (std::size_t i = 0; i < (fs::file_size(file) - 24) / 4; ++i)
        blue += std::string("\xff\x00\x00\xff", 4);  // ARGB8888, little-endian
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(24) << blue;
    const auto shippedTime = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, shippedTime);

    fs::create_directories(cache);
    const Rect middle{960 - 80, 520, 160, 40};
    for (const bool later : {false, true}) {
        start(cache / "pictures", later);
        EXPECT_GT(ScreenshotProbe(Shot()).Mean(middle).b, 0.9) << later;
        EXPECT_EQ(platform->renderer().forecastUsed(), later ? 1u : 0u);
    }
    EXPECT_TRUE(fs::is_empty(cache / "pictures"));
    EXPECT_EQ(std::distance(fs::directory_iterator(shipped), {}), 1);
    EXPECT_EQ(fs::last_write_time(file), shippedTime);
}

// A start draws its first frame from what the last start's first frame listed, made while its
// window opened: the same frame, pixel for pixel, even when the list no longer fits.
TEST_F(RenderTest, AFirstFrameDrawnFromTheForecastIsTheSame) {
    std::string label = "夜市烤串，欢迎光临本店";
    // Each start builds its screen afresh, as a new process does.
    auto build = [&] {
        canvas->SetActive(false);
        canvas = CreateCanvas("Canvas", nullptr);
        Box("picture", canvas, {0, 0}, {200, 100})->GetComponent<Image>()->SetSprite("test/square");
        GameObject* box = CreateUIObject("label", canvas);
        box->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 300}, {300, 200});
        auto* wrapped = box->AddComponent<Text>();
        wrapped->text = label;
        wrapped->fontSize = 48;
        auto* bold = CreateUIObject("bold", canvas)->AddComponent<Text>();
        bold->text = "营业中 OPEN";
        bold->fontStyle = FontStyle::Bold;
        bold->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    };
    const fs::path cache = folder / "cache";
    fs::create_directories(cache);  // as the data folder's is made before the renderer uses it
    const std::string list = (cache / "first-frame.json").string();
    auto start = [&](bool forecast) {
        platform.reset();
        auto made =
            forecast ? FirstFrameForecast::Start(list, (cache / "pictures").string()) : nullptr;
        EXPECT_EQ(made != nullptr, forecast);
        std::string error;
        platform = Platform::Create({.headless = true}, error);
        EXPECT_TRUE(platform) << error;
        platform->Install();
        platform->renderer().KeepPicturesIn((cache / "pictures").string());
        platform->renderer().ForecastFirstFrame(list, std::move(made));
        build();
        std::ifstream shot(Shot(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(shot), {});
    };
    start(false);  // rasterises the picture and lists the frame
    const std::string plain = start(false);
    EXPECT_EQ(start(true), plain);
    UIRenderer& ui = platform->renderer();
    EXPECT_EQ(ui.forecastUsed(), ui.cachedTextCount() + ui.cachedPictureCount());
    EXPECT_GE(ui.forecastUsed(), 4u);

    label = "打烊了";
    const std::string stale = start(true);
    EXPECT_EQ(platform->renderer().forecastUsed(), 2u);  // the picture and the bold run
    EXPECT_EQ(stale, start(false));
}

TEST_F(RenderTest, TextTexturesAreReusedAndUnusedOnesEvicted) {
    GameObject* label = CreateUIObject("label", canvas);
    auto* text = label->AddComponent<Text>();
    text->text = "今日营业额";
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    UIRenderer& ui = platform->renderer();
    for (int i = 0; i < 50; ++i)
        ui.RenderFrame();
    EXPECT_EQ(ui.cachedTextCount(), 1u);
    // A clock label that changes every frame for longer than the idle limit.
    for (int i = 0; i < 1500; ++i) {
        text->text = std::to_string(i);
        ui.RenderFrame();
    }
    EXPECT_LE(ui.cachedTextCount(), 602u);
}

TEST_F(RenderTest, AGrowingAnimationReusesAFewRasters) {
    GameObject* card = Box("card", canvas, {0, 0}, {200, 200});
    card->GetComponent<Image>()->SetSprite("test/square");
    auto* text = CreateUIObject("label", card)->AddComponent<Text>();
    text->text = "开张大吉";
    text->fontSize = 60;
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    UIRenderer& ui = platform->renderer();
    for (int i = 0; i <= 200; ++i) {
        const float s = 0.5f + i / 400.0f;  // from half size to full size, a bit each frame
        card->GetComponent<RectTransform>()->localScale = {s, s};
        ui.RenderFrame();
    }
    // One raster per step of 8 pixels (100..200 wide), one font size per pixel up to 60.
    EXPECT_LE(ui.cachedPictureCount(), 14u);
    EXPECT_LE(ui.cachedTextCount(), 31u);
}

// Every size and style shares one open face, and measures as a face opened at that size would.
TEST_F(RenderTest, SizesAndStylesShareOneFaceAndMeasureAsTheirOwn) {
    UIRenderer& ui = platform->renderer();
    const Font& font = Font::Default();
    const std::string run = "羊肉串十串，多放辣";
    for (const auto& [size, style] : {std::pair{20, FontStyle::Normal},
                                      {44, FontStyle::Bold},
                                      {31, FontStyle::Normal},
                                      {20, FontStyle::Bold}}) {
        const Vector2 measured = ui.MeasureText(run, font, size, style);
        TTF_Font* own = TTF_OpenFontIndex(font.path.c_str(), size, font.faceIndex);
        ASSERT_TRUE(own);
        if (style == FontStyle::Bold) TTF_SetFontStyle(own, TTF_STYLE_BOLD);
        int w = 0, h = 0;
        TTF_SizeUTF8(own, run.c_str(), &w, &h);
        EXPECT_EQ(measured.x, static_cast<float>(w)) << size;
        EXPECT_EQ(measured.y, static_cast<float>(TTF_FontLineSkip(own))) << size;
        TTF_CloseFont(own);
    }
    EXPECT_EQ(ui.openFontFaces(), 1u);
}

// Columns of each step: what changes before the frame, whether the window must be drawn again.
TEST_F(RenderTest, AStillScreenIsNotDrawnAgain) {
    auto* text = CreateUIObject("label", canvas)->AddComponent<Text>();
    text->text = "营业中";
    UIRenderer& ui = platform->renderer();
    const std::vector<std::pair<std::function<void()>, bool>> steps{
        {[] {}, true},  // the first frame
        {[] {}, false},
        {[&] { text->text = "打烊了"; }, true},
        {[] {}, false},
        {[&] { text->color.a = 0.5f; }, true},
        {[&] { ui.Invalidate(); }, true},
        {[] {}, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(ui.RenderFrame(true), steps[i].second) << "step " << i;
    }
    EXPECT_TRUE(ui.RenderFrame()) << "a frame asked for is always drawn";
}

TEST_F(RenderTest, LineDrawerStrokesItsPoints) {
    GameObject* o = CreateUIObject("stroke", canvas);
    auto* line = o->AddComponent<LineDrawer>();
    line->points = {{-300, 0}, {300, 0}, {300, 200}};
    line->thickness = 10;
    ScreenshotProbe shot(Shot());
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Mean({960 - 200, 540 - 3, 400, 6}).r, 0.9);    // along the first segment
    EXPECT_GT(shot.Mean({960 + 300 - 3, 560, 6, 150}).r, 0.9);    // up the second
    EXPECT_LT(shot.Mean({960 - 200, 540 + 20, 400, 20}).r, 0.2);  // nothing beside it
}

}  // namespace
