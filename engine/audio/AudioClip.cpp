/*
 * Builds clips whose sample block is shared and filled only once. A clip created from samples is
 * ready at once; a lazy one keeps its maker until the first Prepare, which every read of the
 * frames goes through. Renamed clips point at the same block, so making one makes them all.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
void DropOddTail(std::vector<std::int16_t>& interleaved) {
    interleaved.resize(interleaved.size() - interleaved.size() % kOutputChannels);
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name,
                                                   std::vector<std::int16_t> interleaved) {
    auto data = std::make_shared<Samples>();
    DropOddTail(interleaved);
    data->frames = std::move(interleaved);
    // Spends the flag, so that a later Prepare does not call the maker, which is empty here.
    std::call_once(data->made, [] {});
    data->ready = true;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(data)));
}

std::shared_ptr<const AudioClip> AudioClip::CreateLazy(std::string name, Maker make) {
    auto data = std::make_shared<Samples>();
    data->make = std::move(make);
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(data)));
}

void AudioClip::Prepare() const {
    std::call_once(data_->made, [this] {
        data_->frames = data_->make();
        DropOddTail(data_->frames);
        data_->make = nullptr;
        // Stored last and with release order: a thread that loads true with acquire also sees the
        // finished frames.
        data_->ready.store(true, std::memory_order_release);
    });
}

const std::vector<std::int16_t>& AudioClip::frames() const {
    Prepare();
    return data_->frames;
}

std::shared_ptr<const AudioClip> AudioClip::WithName(std::string name) const {
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), data_));
}

}  // namespace engine
