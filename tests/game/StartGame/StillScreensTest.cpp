// A screen left alone draws nothing new: once its entrance is over, every frame would be the
// one drawn last, so the window is neither drawn nor presented again and the game sleeps.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "game/Root/Bootstrap.h"
#include "game/StartGame/MenuIntro.h"
#include "game/StartGame/NewGame.h"
#include "scenes/Scenes.h"
#include "tests/engine/render/LegibilityChecks.h"
#include "tests/game/Common/GameTestFixture.h"

namespace {

// Each test runs on the game's own services, with a real platform opened at 1280x720 so that its
// renderer can be asked whether a frame needed drawing.
class StillScreensTest : public GameTest {
  protected:
    StillScreensTest() : GameTest(game::EnsureServices) {}

    void SetUp() override {
        GameTest::SetUp();
        // A fixed seed gives each run the same random draws, so a frame count can't vary between
        // runs.
        engine::Random::InitState(10);
        legibility::OpenScreen(1280, 720, platform);
        ASSERT_TRUE(platform);
        scenes::RegisterAllScenes();
        engine::SceneManager::SetBootstrap(game::EnsureServices);
    }
    void TearDown() override {
        GameTest::TearDown();
        // The platform goes last, so the base teardown still runs while it exists.
        platform.reset();
    }

    // Opens `scene`, lets it settle for `settleSeconds`, then counts the frames of the next
    // two seconds the renderer would have drawn again.
    int RedrawnFramesOnceSettled(const std::string& scene, double settleSeconds) {
        engine::Engine::LoadFirstScene(scene);
        // Time is counted at 60 frames a second and the cast drops any fraction: 5.0 s runs 300
        // frames.
        Frames(static_cast<int>(settleSeconds * 60));
        engine::UIRenderer& ui = platform->renderer();
        // The result is dropped on purpose: this draw takes in whatever changed while settling, so
        // the loop counts only changes made after it.
        ui.RenderFrame(true);
        int redrawn = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            // RenderFrame answers true when it drew again; a single changed frame among the 120 is
            // enough to fail a caller that expects 0.
            redrawn += ui.RenderFrame(true) ? 1 : 0;
        }
        return redrawn;
    }

    std::unique_ptr<engine::Platform> platform;
};

TEST_F(StillScreensTest, TheMenuIsStillOnceItsSignHasStoppedSwinging) {
    // The tilt is exactly 0 from kSignSwingTime on; the extra 0.1 s puts the count about six
    // frames past that edge.
    const double swingOver = game::MenuIntro::kSignSwingTime + 0.1;
    EXPECT_EQ(RedrawnFramesOnceSettled("StartGame", swingOver), 0);
    StartServices();
    game::StartNewGame();
    EXPECT_EQ(RedrawnFramesOnceSettled("StartGame", swingOver), 0) << "a returning player's menu";
}

TEST_F(StillScreensTest, TheHomeAndTheMarketAreStillWhenLeftAlone) {
    const auto record = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
    // Stops here when the file can't be read, since the record is dereferenced next.
    ASSERT_TRUE(record);
    StoreRecordText(*record);
    for (const char* scene : {"Home", "Market"})
        EXPECT_EQ(RedrawnFramesOnceSettled(scene, 5.0), 0) << scene;
}

TEST_F(StillScreensTest, TheSignSwingsLessAndLessAndComesToHangLevel) {
    using game::MenuIntro;
    EXPECT_EQ(MenuIntro::SignTilt(0.0f), 0.0f) << "the first frame draws it level";
    auto widestBetween = [](float from, float to) {
        float widest = 0.0f;
        // Samples every 0.01 s, leaving out `to`; the absolute value makes swings to either side
        // count.
        for (float t = from; t < to; t += 0.01f)
            widest = std::max(widest, std::abs(MenuIntro::SignTilt(t)));
        return widest;
    };
    const float half = MenuIntro::kSignSwingTime / 2.0f;
    EXPECT_GT(widestBetween(half, MenuIntro::kSignSwingTime), 0.1f) << "it still swings";
    // The later half must stay under half the earlier one's width: a late swing of 0.2 needs an
    // early one above 0.4.
    EXPECT_LT(2.0f * widestBetween(half, MenuIntro::kSignSwingTime), widestBetween(0.0f, half));
    EXPECT_LT(std::abs(MenuIntro::SignTilt(MenuIntro::kSignSwingTime - 0.05f)), 0.01f)
        << "no jump where it stops";
    // Compared exactly, at the boundary itself and long after it: a tilt that kept changing,
    // however slightly, would keep the menu redrawing.
    for (float t : {MenuIntro::kSignSwingTime, MenuIntro::kSignSwingTime + 100.0f})
        EXPECT_EQ(MenuIntro::SignTilt(t), 0.0f) << t;
}

}  // namespace
