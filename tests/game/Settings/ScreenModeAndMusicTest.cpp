#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRegistry.h"
#include "engine/input/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Audio/MusicScheduler.h"
#include "game/Common/Setting/ModeToggleItem.h"
#include "game/Common/Setting/SenceSettingController.h"
#include "game/Common/Setting/SettingPanelUI.h"
#include "scenes/shared/SettingPanelTemplate.h"
#include "tests/game/Settings/ScreenFixture.h"

using game::ModeToggleItem;

namespace {

// A device that records every change of the screen mode asked of it.
class ModeRecordingDevice : public engine::DeviceBackend {
  public:
    // The list is borrowed and must outlive the device; the fixture owns it and removes the device
    // in TearDown.
    explicit ModeRecordingDevice(std::vector<bool>* asked) : asked_(asked) {}
    void SetClipboardText(const std::string&) override {}
    std::string GetClipboardText() override { return ""; }
    bool OpenURL(const std::string&) override { return true; }
    // Only notes the request and changes no real window. The order is kept, so a test can compare
    // the full sequence.
    void SetFullScreen(bool fullScreen) override { asked_->push_back(fullScreen); }
    void StartTextInput(const float*) override {}
    void StopTextInput() override {}

  private:
    std::vector<bool>* asked_;
};

// The settings panel on a device started in a mode: a window (--windowed, the browser's page)
// or full screen (a plain start).
class ScreenModeTest : public ScreenTest {
  protected:
    std::vector<bool> asked;
    engine::GameObject* panel = nullptr;
    game::SenceSettingController* controller = nullptr;

    // The mode is set before the recording device goes in, so this first change is not in the
    // list, and an empty list later means that the panel asked for nothing. Sounds made while
    // opening are thrown away for the same reason.
    void Start(bool fullScreen) {
        engine::Screen::SetFullScreen(fullScreen);
        engine::SetDeviceBackend(std::make_unique<ModeRecordingDevice>(&asked));
        scenes::OpenSettingPanel(panel, canvas);
        controller = panel->GetComponentInChildren<game::SenceSettingController>();
        Frames(1);
        game::Feedback::TakeSounds();
    }
    void TearDown() override {
        // The device points at a member of this fixture, so it is taken out before the rest is
        // torn down.
        engine::SetDeviceBackend(nullptr);
        ScreenTest::TearDown();
    }
    // Closes the panel with its own button and opens the same object again, since the pointer is
    // still set.
    void Reopen() {
        Click("SettingPanelUI/card/closeButton");
        scenes::OpenSettingPanel(panel, canvas);
        Frames(1);
    }
    // A switch shows its state in four places, which must agree: the toggle's value, the
    // background picture, the icon's colour and the label's colour. The label's two colours come
    // from the item itself, the icon's are fixed.
    static void ExpectLook(const ModeToggleItem& item, bool on) {
        auto& assets = engine::AssetRegistry::Instance();
        EXPECT_EQ(item.Toggle()->isOn(), on) << item.gameObject()->name();
        EXPECT_EQ(item.background->sprite,
                  assets.Picture(on ? "settings/toggle_on" : "settings/toggle_off"));
        EXPECT_EQ(item.bgIcon->color, on ? engine::Color::white() : engine::Color::black());
        EXPECT_EQ(item.label->color, on ? item.onLabelColor : item.offLabelColor);
    }
    // Exactly one of the two switches is lit, so one flag describes both.
    void ExpectShown(bool fullScreen) const {
        ExpectLook(*controller->fullScreenToggle, fullScreen);
        ExpectLook(*controller->fixedScreenToggle, !fullScreen);
    }
};

TEST_F(ScreenModeTest, OpeningItOnAWindowedDeviceShowsTheWindowAndChangesNothing) {
    Start(false);
    ExpectShown(false);
    EXPECT_FALSE(engine::Screen::fullScreen());
    Reopen();
    ExpectShown(false);
    // Lighting a switch from code while the panel opens must not count as a tap, or the device
    // would have been asked for a mode.
    EXPECT_TRUE(asked.empty());
}

TEST_F(ScreenModeTest, APlainStartStaysFullScreenAndShowsIt) {
    Start(true);
    ExpectShown(true);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_TRUE(asked.empty());
}

// The switches change the mode on a tap only, each shown lit until the other is chosen.
TEST_F(ScreenModeTest, OnlyATapOnTheOtherSwitchChangesTheMode) {
    Start(false);
    Click("fixedScreenToggle");  // the lit one: nothing changes
    ExpectShown(false);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});

    Click("fullScreenToggle");
    ExpectShown(true);
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_TRUE(engine::Screen::fullScreen());
    // This switch makes no click sound, while the window switch does, even when it is already lit.
    EXPECT_TRUE(game::Feedback::TakeSounds().empty());

    Reopen();
    ExpectShown(true);
    Click("fixedScreenToggle");
    ExpectShown(false);
    // Two taps, two requests: closing and reopening in between added none.
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
}

class MusicSchedulerTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        engine::AudioSettings::Open(true);
    }
    // Puts each source on a game object of its own, so that A and B play independently.
    static engine::AudioSource* Source(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }
    static std::shared_ptr<const engine::AudioClip> Clip(const char* name, double seconds) {
        // A clip holds two samples for each frame, so half a second takes as many samples as the
        // output rate has frames in one second.
        const auto frames = static_cast<std::size_t>(seconds * engine::kOutputSampleRate);
        return engine::AudioClip::Create(name, std::vector<std::int16_t>(frames * 2, 1000));
    }
};

TEST_F(MusicSchedulerTest, TheSecondClipStartsWhereTheFirstEnds) {
    // Twelve frames of 1/60 s make 0.2 s. A is started a tenth of a second in the past, which
    // needs a clock that has run at least that long.
    Frames(12);  // the audio clock past its first tenth of a second
    auto* scheduler = engine::GameObject::Create("Music")->AddComponent<game::MusicScheduler>();
    scheduler->sourceA = Source("A");
    scheduler->sourceB = Source("B");
    scheduler->clipA = Clip("intro", 0.5);
    scheduler->clipB = Clip("loop", 2.0);
    Frames(2);
    // A began a tenth of a second before the start and plays on; B waits for A's end.
    EXPECT_TRUE(scheduler->sourceA->isPlaying());
    // The first frame starts the music and the second moves it on, so A stands at 0.1 + 1/60,
    // about 0.117 s. The tolerance is slightly more than one frame.
    EXPECT_NEAR(scheduler->sourceA->time(), 0.1 + 1.0 / 60, 0.02);
    EXPECT_DOUBLE_EQ(scheduler->sourceB->time(), 0.0);
    Frames(30);
    EXPECT_FALSE(scheduler->sourceA->isPlaying());
    EXPECT_TRUE(scheduler->sourceB->isPlaying());
    // After 32 frames, 0.1 + 31/60 = 0.617 s have passed since A's start. A took the first 0.5 s,
    // which leaves B at about 0.117 s.
    EXPECT_NEAR(scheduler->sourceB->time(), 0.1 + 31.0 / 60 - 0.5, 0.02);
}

TEST_F(MusicSchedulerTest, MissingSourcesOrClipsAreLoggedAndPlayNothing) {
    auto* scheduler = engine::GameObject::Create("Music")->AddComponent<game::MusicScheduler>();
    // One source is given, while the other and both clips stay empty: a half-finished setup must
    // not play even the part it has.
    scheduler->sourceA = Source("A");
    Frames(1);
    EXPECT_TRUE(Logged("音乐排程缺少音源或音乐"));
    EXPECT_TRUE(engine::AudioCapture::TakePlayed().empty());
}

}  // namespace
