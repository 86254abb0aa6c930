#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
    using Maker = std::function<std::vector<std::int16_t>()>;

    // `interleaved` holds left/right pairs; an odd trailing value is dropped.
    static std::shared_ptr<const AudioClip> Create(std::string name,
                                                   std::vector<std::int16_t> interleaved);
    // A clip whose frames `make` produces the first time they are needed, on whichever thread
    // needs them first (the others wait): Prepare it ahead of time, or a source makes it when
    // it starts playing, so the mixer never does.
    static std::shared_ptr<const AudioClip> CreateLazy(std::string name, Maker make);
    void Prepare() const;
    // The frames are made (always, for a clip not made lazily).
    bool ready() const { return data_->ready.load(std::memory_order_acquire); }
    // A worker has been given the clip to make: a source that starts it meanwhile does not
    // wait, the mixer holds it silent at its start until the frames are there.
    void PromiseMade() const { data_->promised.store(true, std::memory_order_release); }
    bool promised() const { return data_->promised.load(std::memory_order_acquire); }

    // The same samples under another name (no copy).
    std::shared_ptr<const AudioClip> WithName(std::string name) const;

    const std::string& name() const { return name_; }
    // Number of frames (one left and one right sample each).
    std::size_t samples() const { return frames().size() / kOutputChannels; }
    int frequency() const { return kOutputSampleRate; }
    int channels() const { return kOutputChannels; }
    // Seconds.
    double length() const { return static_cast<double>(samples()) / kOutputSampleRate; }
    const std::int16_t* data() const { return frames().data(); }

  private:
    struct Samples {
        std::once_flag made;
        std::atomic<bool> ready{false};
        std::atomic<bool> promised{false};
        Maker make;
        std::vector<std::int16_t> frames;
    };
    AudioClip(std::string name, std::shared_ptr<Samples> data)
        : name_(std::move(name)), data_(std::move(data)) {}
    const std::vector<std::int16_t>& frames() const;

    std::string name_;
    std::shared_ptr<Samples> data_;
};

}  // namespace engine
