/*
 * Forwards to the one audio system. The recording calls hold its lock, since a device thread may
 * be appending samples at that moment; the played names belong to the main thread and are taken
 * without it.
 */
#include "engine/audio/AudioCapture.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

std::vector<std::string> AudioCapture::TakePlayed() {
    return AudioSystem::Get().TakePlayed();
}

void AudioCapture::StartRecording() {
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    system.SetRecording(true);
}

void AudioCapture::StopRecording() {
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    system.SetRecording(false);
}

std::vector<std::int16_t> AudioCapture::TakeRecording() {
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    return system.TakeRecording();
}

}  // namespace engine
