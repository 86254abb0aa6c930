/*
 * Checks the volume label, the effect of the two volume settings on the mixed sound, and the
 * storing of both in the preferences. The fixture opens the audio and then adds an AudioManager.
 * The sound test plays constant loops, records the mix over some frames and compares its peak
 * before and after a change.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "game/Common/Setting/AudioManager.h"
#include "game/Root/Bootstrap.h"
#include "tests/game/Settings/SettingsFixture.h"

using game::AudioManager;

namespace {

// slider value | label
TEST(VolumePercentTest, WholePercentWithHalvesToTheEvenNeighbour) {
    // The first four values are exact in binary, so they are true halves: 12.5 goes down to 12 and
    // 37.5 up to 38. Values outside 0 to 1 are clamped, and NaN reads as 0%.
    const struct {
        float value;
        const char* label;
    } table[] = {
        {0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"}, {0.875f, "88%"},
        {0.8f, "80%"},   {0.0f, "0%"},    {1.0f, "100%"},  {0.334f, "33%"},
        {-0.5f, "0%"},   {3.0f, "100%"},  {NAN, "0%"},
    };
    for (const auto& row : table)
        EXPECT_EQ(game::VolumePercentText(row.value), row.label) << row.value;
}

class VolumeTest : public SettingsTest {
  protected:
    VolumeTest() : SettingsTest(game::EnsureServices) {}

    AudioManager* audio = nullptr;

    void SetUp() override {
        SettingsTest::SetUp();
        engine::AudioSettings::Open(true);
        audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    }
    // A constant level that loops gives the same peak whichever part of the clip a recording
    // happens to catch.
    static void PlayLoop(const char* name, std::int16_t level) {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Create(name, std::vector<std::int16_t>(9600, level)));
        source->SetLoop(true);
        source->Play();
    }
    // The loudest sample mixed since the last call.
    static int Loudest() {
        // Samples are widened to int because the magnitude of -32768 does not fit in 16 bits. An
        // empty recording gives 0.
        int loudest = 0;
        for (std::int16_t sample : engine::AudioCapture::TakeRecording())
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        return loudest;
    }
};

TEST_F(VolumeTest, MusicVolumeZeroSilencesEverySoundAndEffectsVolumeChangesNothing) {
    PlayLoop("music", 8000);
    PlayLoop("click_success", 6000);
    engine::AudioCapture::StartRecording();
    Frames(3);
    const int full = Loudest();
    // Neither loop reaches 10000 alone, at 8000 and 6000, so passing this mark needs both in the
    // mix.
    ASSERT_GT(full, 10000);

    audio->SetSfxVolume(0.0f);
    Frames(3);
    EXPECT_EQ(Loudest(), full);

    audio->SetBgmVolume(0.0f);
    Frames(1);
    // This call is made only to empty the recording; its result still contains sound from before
    // the change.
    Loudest();  // the buffer in flight when the volume changed
    Frames(3);
    EXPECT_EQ(Loudest(), 0);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
}

TEST_F(VolumeTest, BothPreferenceKeysAreWrittenOnEveryChange) {
    auto& prefs = engine::PreferenceStore::Instance();
    for (float value : {0.3f, 0.0f, 1.0f}) {
        // The second setting gets half the first, so swapped keys would show at 0.3 and 1. The
        // fallback of -1 cannot be taken for a stored volume.
        audio->SetBgmVolume(value);
        audio->SetSfxVolume(value / 2);
        EXPECT_FLOAT_EQ(prefs.GetFloat(AudioManager::kBgmKey, -1), value);
        EXPECT_FLOAT_EQ(prefs.GetFloat(AudioManager::kSfxKey, -1), value / 2);
        EXPECT_FLOAT_EQ(audio->BgmVolume, value);
        EXPECT_FLOAT_EQ(audio->SfxVolume, value / 2);
    }
}

TEST_F(VolumeTest, TheLatestHolderIsInstance) {
    auto* later = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance, later);
    EXPECT_FLOAT_EQ(later->BgmVolume, 0.8f);
    // The fixture's own manager still exists here, but Instance does not go back to it: it becomes
    // null.
    engine::GameObject::Destroy(later->gameObject());
    Frames(1);
    EXPECT_EQ(AudioManager::Instance, nullptr);
}

}  // namespace
