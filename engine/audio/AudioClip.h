#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The format every clip and the output device share, so mixing needs no conversion.
inline constexpr int kOutputSampleRate = 48000;
inline constexpr int kOutputChannels = 2;

// An immutable piece of sound: interleaved 16-bit stereo frames at the output rate. Clips are
// shared (the mixer keeps its own reference while a source plays one).
class AudioClip {
  public:
    // `interleaved` holds left/right pairs; an odd trailing value is dropped.
    static std::shared_ptr<const AudioClip> Create(std::string name,
                                                   std::vector<std::int16_t> interleaved);

    // The same samples under another name (no copy).
    std::shared_ptr<const AudioClip> WithName(std::string name) const;

    const std::string& name() const { return name_; }
    // Number of frames (one left and one right sample each).
    std::size_t samples() const { return data_->size() / kOutputChannels; }
    int frequency() const { return kOutputSampleRate; }
    int channels() const { return kOutputChannels; }
    // Seconds.
    double length() const { return static_cast<double>(samples()) / kOutputSampleRate; }
    const std::int16_t* data() const { return data_->data(); }

  private:
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;
    AudioClip(std::string name, Samples data) : name_(std::move(name)), data_(std::move(data)) {}

    std::string name_;
    Samples data_;
};

}  // namespace engine
