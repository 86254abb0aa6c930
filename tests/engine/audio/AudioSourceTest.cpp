/*
 * Compares the mixed samples with the ones the clips hold, to check when sources start, hold, loop
 * and end. A test steps the world with Frames, 800 sound frames a step, then reads the left
 * channel with Heard. Heard empties the recording, so a call whose result is dropped marks where
 * the stretch under test begins. No device is opened: the audio clock follows the frames, which is
 * why exact values can be expected. A Flat clip shows volume and mixing, a Ramp clip the position
 * a sample came from.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using engine::AudioCapture;
using engine::AudioListener;
using engine::AudioSettings;

TEST_F(AudioTest, ClipLengthCountsWholeStereoFrames) {
    // The odd last sample has no partner for a stereo frame and is not counted: 144001 samples
    // give 72000 frames, and at 48000 a second that is 1.5 s.
    auto clip = engine::AudioClip::Create("c", std::vector<std::int16_t>(72000 * 2 + 1, 0));
    EXPECT_EQ(clip->samples(), 72000u);
    EXPECT_DOUBLE_EQ(clip->length(), 1.5);
    EXPECT_EQ(clip->WithName("d")->samples(), 72000u);
    EXPECT_EQ(clip->WithName("d")->name(), "d");
}

// Made once however many threads ask at the same time, and by the source that plays it rather
// than by the mixer.
TEST_F(AudioTest, ALazyClipIsMadeOnceWhenFirstNeeded) {
    // Atomic because the maker runs on whichever asking thread gets there first.
    std::atomic<int> made{0};
    auto clip = engine::AudioClip::CreateLazy("lazy", [&made] {
        ++made;
        return std::vector<std::int16_t>(2000 * 2, 700);
    });
    EXPECT_FALSE(clip->ready());
    std::vector<std::thread> askers;
    for (int i = 0; i < 4; ++i)
        askers.emplace_back([&clip] { EXPECT_EQ(clip->samples(), 2000u); });
    for (std::thread& t : askers)
        t.join();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->WithName("same")->ready());

    auto unmade = engine::AudioClip::CreateLazy(
        "later", [] { return std::vector<std::int16_t>(1000 * 2, 1000); });
    auto* source = Source(unmade);
    // Play itself makes the clip, so it is ready before any frame has been mixed.
    source->Play();
    EXPECT_TRUE(unmade->ready());
    Frames(1);
    EXPECT_EQ(Heard().front(), 1000);
}

// A clip a worker was given to make: starting it neither waits for it nor loses its beginning.
TEST_F(AudioTest, AClipPromisedByAWorkerStartsOnceMade) {
    auto clip = engine::AudioClip::CreateLazy(
        "song", [] { return std::vector<std::int16_t>(kFramesPerStep * 4 * 2, 1200); });
    // The promise leaves the making to someone else, so Play does not make the clip as it does for
    // the unpromised one in the test above.
    clip->PromiseMade();
    auto* source = Source(clip);
    source->Play();
    EXPECT_FALSE(clip->ready());
    Frames(2);
    for (std::int16_t v : Heard())
        ASSERT_EQ(v, 0);
    // While it waits the source counts as playing but its position stays at 0, so the two silent
    // steps cost nothing of the clip.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
    // Called on the test's own thread in the worker's place.
    clip->Prepare();
    Frames(1);
    const auto heard = Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), 1200);
}

TEST_F(AudioTest, OneShotSoundsAtItsVolumeUntilItsEnd) {
    auto* source = Source(Flat(1000, 1000), false, 0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 2 * kFramesPerStep);
    // 1000 samples at half volume give 500. The clip ends 200 frames into the second step, and the
    // other 600 frames of that step must be silent.
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], i < 1000 ? 500 : 0) << "frame " << i;
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
    EXPECT_EQ(AudioCapture::TakePlayed(), std::vector<std::string>{"flat"});
}

// Columns: master volume, what two sources of 1000 and 2000 at full volume add up to.
TEST_F(AudioTest, MasterVolumeScalesEverySource) {
    const std::vector<std::pair<float, int>> cases{{1.0f, 3000}, {0.5f, 1500}, {0.0f, 0}};
    // Looped, so that neither source can run out while the volumes are tried.
    auto* a = Source(Flat(1000, 100000), true);
    auto* b = Source(Flat(2000, 100000), true);
    a->Play();
    b->Play();
    for (const auto& [volume, expected] : cases) {
        AudioListener::SetVolume(volume);
        Heard();
        Frames(3);
        for (std::int16_t v : Heard())
            ASSERT_EQ(v, expected) << "master volume " << volume;
        EXPECT_TRUE(a->isPlaying() && b->isPlaying()) << "silenced, not stopped";
    }
    // A volume above the range is held at 1.
    AudioListener::SetVolume(7.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    auto* source = Source(Ramp(20000));
    source->Play();
    Frames(1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // One step has played frames 0 to 799, which hold 1 to 800, so the position is 800 and the
    // first value after the pause must be 801.
    EXPECT_DOUBLE_EQ(source->time(), 800.0 / 48000.0);
    Heard();
    Frames(3);
    for (std::int16_t v : Heard())
        ASSERT_EQ(v, 0) << "a paused source is silent";
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    const auto resumed = Heard();
    EXPECT_EQ(resumed.front(), 801);
    EXPECT_EQ(resumed.back(), 1600);
}

TEST_F(AudioTest, StopRewindsAndUnPauseDoesNotRestartIt) {
    auto* source = Source(Ramp(20000));
    source->Play();
    Frames(2);
    source->Stop();
    // UnPause resumes only what Pause held; after Stop it must change nothing.
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
    source->Play();
    Heard();
    Frames(1);
    EXPECT_EQ(Heard().front(), 1);
}

TEST_F(AudioTest, LoopWrapsWithoutAGapOrASeam) {
    auto* source = Source(Ramp(700), true);
    source->Play();
    Frames(3);
    const auto heard = Heard();
    // The 2400 frames wrap at 700, 1400 and 2100, each inside a step: frame 699 holds 700 and
    // frame 700 holds 1 again.
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], static_cast<std::int16_t>(i % 700 + 1)) << "frame " << i;
    EXPECT_TRUE(source->isPlaying());
}

// Columns: loop, whether a second Play restarts the clip (and counts as a new start).
TEST_F(AudioTest, PlayAgainGoesOnForALoopAndRestartsAOneShot) {
    for (const bool loop : {true, false}) {
        auto* source = Source(Ramp(20000), loop);
        source->Play();
        Frames(1);
        source->Play();
        Heard();
        Frames(1);
        // After one step a loop goes on at 801, while a one-shot is back at 1.
        EXPECT_EQ(Heard().front(), loop ? 801 : 1) << "loop " << loop;
        EXPECT_EQ(AudioCapture::TakePlayed().size(), loop ? 1u : 2u) << "loop " << loop;
        // Keeps the first pass's source out of the second pass's mix.
        source->Stop();
    }
}

TEST_F(AudioTest, PlayScheduledStartsOnTheExactFrameOfTheAudioClock) {
    auto* source = Source(Ramp(20000));
    // 1000 frames ahead falls 200 frames into the second step, so the start cannot be rounded to a
    // step: frame 999 is silent and frame 1000 holds 1.
    source->PlayScheduled(AudioSettings::dspTime() + 1000.0 / 48000.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
    Frames(2);
    const auto heard = Heard();
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], i < 1000 ? 0 : static_cast<std::int16_t>(i - 999)) << "frame " << i;
}

// The music pattern: A from a moment ago, B from the end of A; B must follow A seamlessly.
TEST_F(AudioTest, SourcesScheduledInThePastStayInStep) {
    Frames(6);  // the clock must be past the moment A was meant to start
    auto* a = Source(Ramp(9000));
    auto* b = Source(Flat(-5, 20000));
    Heard();
    // 0.1 s is 4800 frames, so A must come in at its value 4801 instead of at its beginning. Its
    // remaining 4200 frames then end just where B starts; an A played from the top would overlap
    // B.
    const double t = AudioSettings::dspTime() - 0.1;
    a->PlayScheduled(t);
    b->PlayScheduled(t + a->clip()->length());
    Frames(8);
    const auto heard = Heard();
    const std::size_t late = 4800;
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], i + late < 9000 ? static_cast<std::int16_t>(i + late + 1) : -5)
            << "frame " << i;
}

TEST_F(AudioTest, ClockFollowsUnscaledFrameTimeWithoutADevice) {
    EXPECT_FALSE(AudioSettings::isDeviceOpen());
    const double before = AudioSettings::dspTime();
    // A stopped game time must not stop the audio clock: 30 frames of 1/60 s still add 0.5 s.
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(AudioSettings::dspTime() - before, 0.5, 1e-9);
}

TEST_F(AudioTest, HiddenOrDestroyedSourcesFallSilent) {
    auto* hidden = Source(Flat(100, 100000), true);
    auto* destroyed = Source(Flat(10, 100000), true);
    hidden->Play();
    destroyed->Play();
    hidden->gameObject()->SetActive(false);
    engine::GameObject::Destroy(destroyed->gameObject());
    // Destroy takes effect at the end of the frame, so this step may still hold the destroyed
    // source's sound; it is dropped and the next one is checked.
    Frames(1);
    Heard();
    Frames(1);
    for (std::int16_t v : Heard())
        ASSERT_EQ(v, 0);
    EXPECT_FALSE(hidden->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheObjectIsShown) {
    engine::AudioSource* source = nullptr;
    {
        // The scope holds Awake back until the clip and playOnAwake are set; without it the source
        // would wake with neither.
        engine::BuildScope scope;
        source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
        source->SetClip(Flat(1, 100000));
        source->playOnAwake = true;
    }
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayWithoutAClipWarnsAndStaysQuiet) {
    auto* source = Source(nullptr);
    source->Play();
    source->PlayScheduled(0.0);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioCapture::TakePlayed().empty());
    const auto log = engine::Debug::TakeCaptured();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("\"Speaker\" has no clip"), std::string::npos) << log.back();
}

// A reset sounds as a new process: full volume, the clock at 0, nothing played or recorded.
TEST_F(AudioTest, AResetLeavesNoVolumeClockOrCaptureBehind) {
    AudioListener::SetVolume(0.25f);
    // Four steps long with three mixed, so the reset meets a source that is still playing and a
    // recording nobody has taken.
    Source(Flat(100, 4 * kFramesPerStep))->Play();
    Frames(3);
    engine::Engine::Reset();
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(AudioSettings::dspTime(), 0.0);
    EXPECT_TRUE(AudioCapture::TakePlayed().empty());
    EXPECT_TRUE(AudioCapture::TakeRecording().empty());
}

}  // namespace
