/*
 * Loads the sound list, indexes it by key on waking and answers play, stop and pause requests by
 * look-up. Feedback's requests arrive through two sinks that this manager installs in Awake and
 * withdraws in OnDestroy.
 */
#include "game/Audio/AudioCueManager.h"

#include "engine/core/Scene.h"
#include "game/Audio/ClipLibrary.h"
#include "game/Audio/SoundRegistry.h"
#include "game/Common/Feedback.h"

namespace game {

AudioCueManager* AudioCueManager::CreateFromRegistry(const std::string& file) {
    // Awake indexes audioCueData, so the list must be filled before Awake runs; this scope spans
    // both adding the component and filling the list.
    engine::BuildScope scope;
    auto* object = engine::GameObject::Create("AudioCueManager");
    auto* manager = object->AddComponent<AudioCueManager>();
    manager->audioCueData = LoadSoundCues(file, object);
    ClipLibrary::MakeAheadOfTime();
    return manager;
}

void AudioCueManager::Awake() {
    // A manager that fails the claim leaves here, so it never replaces the first one's sinks.
    if (!ClaimInstance()) return;
    audioMap.clear();
    for (const AudioCueData& cue : audioCueData)
        if (!cue.key.empty() && cue.audioSource) audioMap[cue.key] = cue.audioSource;
    // The sinks look up Instance at each call and do not check it for null, so they must be gone
    // before Instance is.
    Feedback::SetSoundSinks([](const std::string& key) { Instance->Play(key); },
                            [](const std::string& key) { Instance->Pause(key); });
}

void AudioCueManager::OnDestroy() {
    // Tested before the base OnDestroy, and only the current instance clears the sinks; a rejected
    // duplicate leaves them working.
    if (Instance == this) Feedback::SetSoundSinks({}, {});
    Service::OnDestroy();
}

void AudioCueManager::Play(const std::string& key) {
    if (auto* source = GetSoundSource(key)) source->Play();
}

void AudioCueManager::Stop(const std::string& key) {
    if (auto* source = GetSoundSource(key)) source->Stop();
}

void AudioCueManager::Pause(const std::string& key) {
    if (auto* source = GetSoundSource(key)) source->Pause();
}

void AudioCueManager::UnPause(const std::string& key) {
    if (auto* source = GetSoundSource(key)) source->UnPause();
}

bool AudioCueManager::IsPlaying(const std::string& key) const {
    const auto* source = GetSoundSource(key);
    return source && source->isPlaying();
}

engine::AudioSource* AudioCueManager::GetSoundSource(const std::string& key) const {
    auto it = audioMap.find(key);
    return it == audioMap.end() ? nullptr : it->second;
}

}  // namespace game
