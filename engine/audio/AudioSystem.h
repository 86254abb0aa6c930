#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

// Owns the mixer and the output device; internal to engine/audio (the public faces are
// AudioSettings, AudioListener, AudioSource and AudioCapture). The device mixes on its own
// thread, so every access to the mixer holds the lock that Acquire returns.
class AudioSystem {
  public:
    static AudioSystem& Get();

    // Opens the system on first use; without a device it first advances the mix to the
    // frame time, so voices and the clock stand where a listener would hear them.
    std::unique_lock<std::mutex> Acquire();
    // Only while holding Acquire's lock.
    Mixer& mixer() { return mixer_; }

    void Open(bool headless);
    void Close();
    bool deviceOpen() const { return device_ != 0; }
    // As a new process finds it: no device, an empty mix at full volume from clock 0, nothing
    // recorded or played (Engine::Reset, after the sources went with the world).
    void Reset();

    // Main thread only.
    void NotePlayed(const std::string& clipName);
    std::vector<std::string> TakePlayed();
    // Only while holding Acquire's lock.
    void SetRecording(bool on);
    std::vector<std::int16_t> TakeRecording();

    // Called by the device thread for every buffer it needs.
    void MixForDevice(std::uint8_t* stream, int bytes);

  private:
    AudioSystem() = default;
    void CatchUpWithFrameTime();
    void Keep(const std::int16_t* samples, std::size_t frames);

    std::mutex mutex_;
    Mixer mixer_;
    std::uint32_t device_ = 0;  // SDL device id; 0 without a device
    bool opened_ = false;
    double lastFrameTime_ = 0.0;
    double pendingFrames_ = 0.0;
    bool recording_ = false;
    std::vector<std::int16_t> recorded_;
    std::vector<std::int16_t> scratch_;
    std::vector<std::string> played_;
};

}  // namespace engine
