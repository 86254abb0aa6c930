/*
 * Runs the audio output on SDL drivers that need no hardware and checks the samples handed to the
 * device, the clock that its mixing advances, and the fallback to frame time when no device opens.
 * A test names the driver in an environment variable and then opens the audio, so the variables
 * must be set first. An open device mixes on its own thread, so those tests poll its clock instead
 * of stepping frames.
 */
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using engine::AudioListener;
using engine::AudioSettings;

// Real SDL output through its file-writing and null drivers; no sound card needed.
class AudioDeviceTest : public AudioTest {
  protected:
    // The variables belong to the whole process, so they are cleared here or a later test would
    // open the same driver.
    void TearDown() override {
        AudioSettings::Close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        AudioTest::TearDown();
    }
    // Passing false asks for a device, where the base fixture's SetUp passed true to run without
    // one.
    static void OpenDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioSettings::Open(false);
    }
    // The device mixes on its own thread in real time: wait until it has, however loaded the
    // machine is (a bounded wait, so a broken device fails instead of hanging).
    template <class Done>
    static void WaitReal(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

// The file is read as bare 16-bit samples in the machine's byte order. An odd last byte is
// dropped, and a missing file gives an empty vector, which the caller's count then rejects.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Columns: master volume, the sample value the device must be given.
TEST_F(AudioDeviceTest, DiskDriverReceivesTheMixAtTheMasterVolume) {
    for (const auto& [volume, expected] : {std::pair{1.0f, 1200}, std::pair{0.0f, 0}}) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("ng_audio_" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        OpenDriver("disk");
        ASSERT_TRUE(AudioSettings::isDeviceOpen());
        AudioListener::SetVolume(volume);
        // One second of sound, looped, so it cannot run out however late the wait below notices
        // the clock.
        auto* source = Source(Flat(1200, 48000), true);
        source->Play();
        const double start = AudioSettings::dspTime();
        WaitReal([&] { return AudioSettings::dspTime() - start > 0.15; });
        // The device is closed before its file is read, so nothing is still being written to it.
        AudioSettings::Close();
        engine::GameObject::Destroy(source->gameObject());
        Frames(1);

        const auto samples = ReadSamples(file);
        std::filesystem::remove(file);
        std::size_t matching = 0;
        // Zeros are allowed at either volume, since the device may mix silence before the source
        // starts; any third value means wrong scaling.
        for (std::int16_t v : samples) {
            ASSERT_TRUE(v == 0 || v == expected) << "volume " << volume << ": " << v;
            matching += v == expected;
        }
        // 0.15 s at 48000 frames a second is 7200 frames, so 4800 leaves a wide margin. At volume
        // 0 every sample matches and this only checks that enough was written.
        EXPECT_GT(matching, 4800u) << "volume " << volume << ": the device got the clip";
    }
}

TEST_F(AudioDeviceTest, DeviceClockRunsWithTheMixedFrames) {
    OpenDriver("dummy");
    ASSERT_TRUE(AudioSettings::isDeviceOpen());
    auto* source = Source(Flat(1, 480000));
    source->Play();
    const double before = AudioSettings::dspTime();
    WaitReal([&] { return AudioSettings::dspTime() - before > 0.1; });
    EXPECT_GT(AudioSettings::dspTime() - before, 0.05) << "no engine frame ran; the device mixed";
    EXPECT_GT(source->time(), 0.05);
    // 2400 frames are the 0.05 s that the clock checks above also ask for.
    EXPECT_GT(Heard().size(), 2400u) << "the capture records the device mix too";
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameRunsSilently) {
    OpenDriver("no_such_driver");
    EXPECT_FALSE(AudioSettings::isDeviceOpen());
    const auto log = engine::Debug::TakeCaptured();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("runs silently"), std::string::npos) << log.back();

    // 1600 frames are exactly two steps of 800, so the clip is still playing after the first frame
    // and over after the second.
    auto* source = Source(Flat(1, 1600));
    source->Play();
    const double before = AudioSettings::dspTime();
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying()) << "it still ends on the frame-time clock";
    EXPECT_NEAR(AudioSettings::dspTime() - before, 2.0 / 60.0, 1e-9);
}

}  // namespace
