#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"
#include "game/Audio/AudioCueData.h"
#include "game/Audio/SoundEntry.h"

namespace game {

// The registry of named sound effects ("click_success", "reject_click", ...). Built once when
// the manager is created, from `audioCueData` in list order: entries without a key or a
// source are skipped and a later entry replaces an earlier one with the same key. It also
// becomes the sound sink of Feedback, so the rules' sound requests reach it.
class AudioCueManager : public engine::Service<AudioCueManager> {
  public:
    // Creates the manager object with the cues of the sound registry file (a file in the data
    // folder). Call only while no Instance exists: a second manager destroys itself.
    static constexpr const char* kRegistryFile = kSoundCatalogueFile;
    static AudioCueManager* CreateFromRegistry(const std::string& file = kRegistryFile);

    std::vector<AudioCueData> audioCueData;

    // The source's own operation on the sound of that key (keys compare exactly). An unknown
    // key does nothing: no sound, no log. Play restarts a one-shot and lets a looping sound
    // that is already playing go on, so a sizzle requested every tick stays one sizzle.
    void Play(const std::string& key);
    void Stop(const std::string& key);
    void Pause(const std::string& key);
    void UnPause(const std::string& key);
    // Whether that sound is playing now; false for an unknown key.
    bool IsPlaying(const std::string& key) const;
    // The source behind a key, for callers that drive it themselves; null for an unknown key.
    engine::AudioSource* GetSoundSource(const std::string& key) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::unordered_map<std::string, engine::AudioSource*> audioMap;
};

}  // namespace game
