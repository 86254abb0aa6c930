#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

namespace engine {

// Keeps the frames a GPU has yet to finish to a few. A driver that does not throttle its swaps
// (an offscreen surface; Mesa's llvmpipe queues dozens of frames, each holding its binned
// drawing) would otherwise let a busy scene pile up frames faster than they are drawn.
class FramesInFlight {
  public:
    // A fence marks the point in the command stream where a frame ends.
    struct Fences {
        std::function<void*()> make;             // null when it cannot be made
        std::function<void(void*)> waitAndDrop;  // blocks until the GPU passes it, then frees it
    };
    static constexpr std::size_t kMostFrames = 2;

    explicit FramesInFlight(std::optional<Fences> fences = std::nullopt,
                            std::size_t mostFrames = kMostFrames)
        : fences_(std::move(fences)), most_(mostFrames) {}
    ~FramesInFlight();
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;

    // The fences of the OpenGL context current on this thread, when it has them.
    static std::optional<Fences> OfCurrentGl();

    // Called after each present: marks the frame's end and waits for the oldest frames until
    // no more than the bound remain unfinished.
    void Presented();
    std::size_t unfinished() const { return pending_.size(); }

  private:
    std::optional<Fences> fences_;
    std::size_t most_;
    std::deque<void*> pending_;
};

}  // namespace engine
