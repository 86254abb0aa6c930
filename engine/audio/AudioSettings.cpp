/*
 * Forwards the public settings to the one audio system. The clock and the master volume are
 * reached under the lock from Acquire, which without a device first advances the mix, so the time
 * returned is that of the current frame.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSettings::Open(bool headless) {
    AudioSystem::Get().Open(headless);
}

void AudioSettings::Close() {
    AudioSystem::Get().Close();
}

bool AudioSettings::isDeviceOpen() {
    return AudioSystem::Get().deviceOpen();
}

double AudioSettings::dspTime() {
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    return static_cast<double>(system.mixer().clock()) / kOutputSampleRate;
}

float AudioListener::volume() {
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    return system.mixer().masterVolume();
}

void AudioListener::SetVolume(float volume) {
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    system.mixer().SetMasterVolume(volume);
}

}  // namespace engine
