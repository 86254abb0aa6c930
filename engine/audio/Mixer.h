#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The playback state of one source, as the mixer sees it.
struct Voice {
    enum class State { Stopped, Scheduled, Playing, Paused };

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    State state = State::Stopped;
    State resumeState = State::Stopped;  // what UnPause returns to
    std::uint64_t position = 0;          // frames into the clip
    std::uint64_t startFrame = 0;        // mixer clock frame of a scheduled start
};

// Sums the voices into 16-bit stereo frames and keeps the clock of mixed frames. Not
// thread-safe: the audio system serialises every call.
class Mixer {
  public:
    void Add(std::shared_ptr<Voice> voice);
    void Remove(const Voice* voice);

    // Mixes `frames` frames into `out` (2 * frames values), or only advances every voice and
    // the clock when `out` is null.
    void Render(std::int16_t* out, std::size_t frames);

    // Frames mixed since the start of the process.
    std::uint64_t clock() const { return clock_; }
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

  private:
    static constexpr std::size_t kChunkFrames = 1024;
    void RenderChunk(std::int16_t* out, std::size_t frames);
    void RenderVoice(Voice& voice, float* mix, std::size_t frames) const;

    std::vector<std::shared_ptr<Voice>> voices_;
    std::uint64_t clock_ = 0;
    float masterVolume_ = 1.0f;
    std::vector<float> mix_ = std::vector<float>(kChunkFrames * kOutputChannels);
};

}  // namespace engine
