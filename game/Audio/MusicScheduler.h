#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

// Starts two music clips back to back on the audio clock, B right where A ends, so the join
// has no gap whatever the frame rate.
class MusicScheduler : public engine::Behaviour {
  public:
    // Scheduled a tenth of a second in the past, so the music is under way on the first frame.
    static constexpr double kLeadIn = 0.1;

    engine::AudioSource* sourceA = nullptr;
    engine::AudioSource* sourceB = nullptr;
    std::shared_ptr<const engine::AudioClip> clipA;
    std::shared_ptr<const engine::AudioClip> clipB;

  protected:
    void Start() override;
};

}  // namespace game
