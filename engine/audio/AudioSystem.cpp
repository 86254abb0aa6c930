/*
 * Mixes sound on one of two drives. With a device open, SDL's thread pulls buffers through
 * MixForDevice; without one, each Acquire first advances the mixer by the unscaled frame time that
 * has passed. One mutex guards the mixer and the recording between the two threads. Open and Close
 * switch the drive, and Close restarts the frame-time baseline so that no stretch of time is mixed
 * twice.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Counted in frames, while recorded_ holds kOutputChannels values per frame.
constexpr std::size_t kMaxRecordedFrames = 60 * kOutputSampleRate;
constexpr std::size_t kMaxPlayedNames = 1000;
constexpr std::size_t kCatchUpChunkFrames = kOutputSampleRate / 4;
constexpr Uint16 kDeviceBufferFrames = 1024;

void DeviceCallback(void* system, Uint8* stream, int bytes) {
    static_cast<AudioSystem*>(system)->MixForDevice(stream, bytes);
}
}  // namespace

// Never destroyed: sources may still let go of their voices during static destruction.
AudioSystem& AudioSystem::Get() {
    static AudioSystem* system = new AudioSystem();
    return *system;
}

// The caller must keep the returned lock alive while it uses the mixer. The mutex is not
// recursive, so the same thread must not call Acquire, Close or Reset while holding it.
std::unique_lock<std::mutex> AudioSystem::Acquire() {
    // Only the application opens a device; anything else (tests, tools) mixes silently.
    opened_ = true;
    std::unique_lock lock(mutex_);
    if (!device_) CatchUpWithFrameTime();
    return lock;
}

void AudioSystem::Open(bool headless) {
    // Closing first releases an earlier device, so each early return below leaves the silent mix
    // in charge.
    Close();
    opened_ = true;
    if (headless) {
        Debug::Log("Audio: headless, no output device; the audio clock follows the frame time");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning("Audio: cannot start sound output ({}); the game runs silently",
                          SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = DeviceCallback;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants, so clips stay as made.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        Debug::LogWarning("Audio: cannot open a sound device ({}); the game runs silently",
                          SDL_GetError());
        // Balances the init above; Close does this only when device_ is set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = id;
    // SDL opens a device paused, so the callback gets its first request for sound only after this.
    SDL_PauseAudioDevice(id, 0);
    Debug::Log("Audio: sound output through the {} driver", SDL_GetCurrentAudioDriver());
}

void AudioSystem::Close() {
    if (device_) {
        // Not under the lock: closing waits for the device thread, which may be waiting for it.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::lock_guard lock(mutex_);
    // Acquire leaves this baseline alone while a device plays. With a device open from second 2 to
    // second 50, the next silent catch-up would otherwise add those 48 seconds again.
    lastFrameTime_ = Time::unscaledTime();
    pendingFrames_ = 0.0;
}

void AudioSystem::Reset() {
    // Ends the device thread before the mixer is replaced, and must precede the lock because Close
    // takes the same mutex.
    Close();
    std::lock_guard lock(mutex_);
    mixer_ = Mixer();
    opened_ = false;
    lastFrameTime_ = 0.0;  // the frame time starts again from 0 too
    recording_ = false;
    recorded_.clear();
    played_.clear();
}

namespace {
const OnReset kAudioReset{ResetStage::Engine, "audio", [] { AudioSystem::Get().Reset(); }};
}  // namespace

void AudioSystem::CatchUpWithFrameTime() {
    const double now = Time::unscaledTime();
    const double elapsed = now - lastFrameTime_;
    // Stored before the early return, so that after time jumps back the next call measures from
    // the new, smaller value.
    lastFrameTime_ = now;
    if (elapsed <= 0.0) return;  // a reset engine starts its time again from 0
    pendingFrames_ += elapsed * kOutputSampleRate;
    auto frames = static_cast<std::size_t>(pendingFrames_);
    // The fraction of a frame is carried over, or the clock would drift behind. Three steps worth
    // 800.4 frames each render 800, 800 and 801 frames and leave 0.2.
    pendingFrames_ -= static_cast<double>(frames);
    if (!recording_) {
        // Nobody needs the samples, so a null output only moves the voices and the clock.
        mixer_.Render(nullptr, frames);
        return;
    }
    while (frames > 0) {
        // Chunks keep the scratch buffer at a quarter of a second, however long the frame step
        // was.
        const std::size_t n = std::min(frames, kCatchUpChunkFrames);
        scratch_.resize(n * kOutputChannels);
        mixer_.Render(scratch_.data(), n);
        Keep(scratch_.data(), n);
        frames -= n;
    }
}

void AudioSystem::MixForDevice(std::uint8_t* stream, int bytes) {
    std::lock_guard lock(mutex_);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // A stereo 16-bit frame takes 4 bytes, so a buffer of 4096 bytes holds 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (kOutputChannels * sizeof(std::int16_t));
    mixer_.Render(out, frames);
    if (recording_) Keep(out, frames);
}

void AudioSystem::Keep(const std::int16_t* samples, std::size_t frames) {
    // Cannot wrap below zero, since no call adds more than the room left. Once full, the recording
    // keeps its beginning and drops later frames.
    const std::size_t room = kMaxRecordedFrames - recorded_.size() / kOutputChannels;
    const std::size_t kept = std::min(frames, room);
    recorded_.insert(recorded_.end(), samples, samples + kept * kOutputChannels);
}

void AudioSystem::NotePlayed(const std::string& clipName) {
    if (played_.size() >= kMaxPlayedNames) played_.erase(played_.begin());
    played_.push_back(clipName);
}

std::vector<std::string> AudioSystem::TakePlayed() {
    return std::exchange(played_, {});
}

void AudioSystem::SetRecording(bool on) {
    // Switching off clears the recording as well, so TakeRecording has to come first.
    recording_ = on;
    recorded_.clear();
}

std::vector<std::int16_t> AudioSystem::TakeRecording() {
    return std::exchange(recorded_, {});
}

}  // namespace engine
