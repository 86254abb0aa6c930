#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name,
                                                   std::vector<std::int16_t> interleaved) {
    interleaved.resize(interleaved.size() - interleaved.size() % kOutputChannels);
    auto data = std::make_shared<const std::vector<std::int16_t>>(std::move(interleaved));
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(data)));
}

std::shared_ptr<const AudioClip> AudioClip::WithName(std::string name) const {
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), data_));
}

}  // namespace engine
