#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Common/Setting/ModeToggleItem.h"
#include "game/Common/Setting/MusicScheduler.h"
#include "game/Common/Setting/SenceSettingController.h"
#include "game/Common/Setting/SettingPanelUI.h"
#include "scenes/shared/SettingPanelTemplate.h"
#include "tests/game/Settings/ScreenFixture.h"

using game::ModeToggleItem;

namespace {

class ScreenModeTest : public ScreenTest {
  protected:
    game::SenceSettingController* controller = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        engine::Screen::SetFullScreen(false);
        engine::GameObject* panel = scenes::BuildSettingPanel(canvas);
        controller = panel->GetComponentInChildren<game::SenceSettingController>();
        Frames(1);
        game::Feedback::TakeSounds();
    }
    static void ExpectLook(const ModeToggleItem& item, bool on) {
        auto& assets = engine::AssetRegistry::Instance();
        EXPECT_EQ(item.Toggle()->isOn(), on);
        EXPECT_EQ(item.background->sprite,
                  assets.Picture(on ? "settings/toggle_on" : "settings/toggle_off"));
        EXPECT_EQ(item.bgIcon->color, on ? engine::Color::white() : engine::Color::black());
        EXPECT_EQ(item.label->color, on ? item.onLabelColor : item.offLabelColor);
    }
};

TEST_F(ScreenModeTest, StartsLockedInFullScreenWithTheMatchingLooks) {
    ExpectLook(*controller->fullScreenToggle, true);
    ExpectLook(*controller->fixedScreenToggle, false);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_FALSE(controller->fullScreenToggle->Toggle()->interactable);
    EXPECT_FALSE(controller->fixedScreenToggle->Toggle()->interactable);
    EXPECT_EQ(engine::Driver::Click("fixedScreenToggle"), "not interactable");
    // The switch that can never act looks greyed; the one in force keeps its full look.
    EXPECT_LT(engine::CanvasGroup::AlphaOf(controller->fixedScreenToggle->gameObject()), 0.5f);
    EXPECT_EQ(engine::CanvasGroup::AlphaOf(controller->fullScreenToggle->gameObject()), 1.0f);
}

TEST_F(ScreenModeTest, EachSwitchTurnsTheOtherOffAndSetsTheMode) {
    controller->fixedScreenToggle->Toggle()->SetIsOn(true);
    ExpectLook(*controller->fixedScreenToggle, true);
    ExpectLook(*controller->fullScreenToggle, false);
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});

    controller->fullScreenToggle->Toggle()->SetIsOn(true);
    ExpectLook(*controller->fullScreenToggle, true);
    ExpectLook(*controller->fixedScreenToggle, false);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_TRUE(game::Feedback::TakeSounds().empty());
}

class MusicSchedulerTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        engine::AudioSettings::Open(true);
    }
    static engine::AudioSource* Source(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }
    static std::shared_ptr<const engine::AudioClip> Clip(const char* name, double seconds) {
        const auto frames = static_cast<std::size_t>(seconds * engine::kOutputSampleRate);
        return engine::AudioClip::Create(name, std::vector<std::int16_t>(frames * 2, 1000));
    }
};

TEST_F(MusicSchedulerTest, TheSecondClipStartsWhereTheFirstEnds) {
    Frames(12);  // the audio clock past its first tenth of a second
    auto* scheduler = engine::GameObject::Create("Music")->AddComponent<game::MusicScheduler>();
    scheduler->sourceA = Source("A");
    scheduler->sourceB = Source("B");
    scheduler->clipA = Clip("intro", 0.5);
    scheduler->clipB = Clip("loop", 2.0);
    Frames(2);
    // A began a tenth of a second before the start and plays on; B waits for A's end.
    EXPECT_TRUE(scheduler->sourceA->isPlaying());
    EXPECT_NEAR(scheduler->sourceA->time(), 0.1 + 1.0 / 60, 0.02);
    EXPECT_DOUBLE_EQ(scheduler->sourceB->time(), 0.0);
    Frames(30);
    EXPECT_FALSE(scheduler->sourceA->isPlaying());
    EXPECT_TRUE(scheduler->sourceB->isPlaying());
    EXPECT_NEAR(scheduler->sourceB->time(), 0.1 + 31.0 / 60 - 0.5, 0.02);
}

TEST_F(MusicSchedulerTest, MissingSourcesOrClipsAreLoggedAndPlayNothing) {
    auto* scheduler = engine::GameObject::Create("Music")->AddComponent<game::MusicScheduler>();
    scheduler->sourceA = Source("A");
    Frames(1);
    EXPECT_TRUE(Logged("音乐排程缺少音源或音乐"));
    EXPECT_TRUE(engine::AudioCapture::TakePlayed().empty());
}

}  // namespace
