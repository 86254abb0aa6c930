#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays one clip at a time with its own volume and looping. A source that never plays costs
// the audio system nothing. Hiding its object stops it; destroying it silences it at once.
class AudioSource : public Behaviour {
  public:
    AudioSource();
    ~AudioSource() override;

    // What it plays and how. A new clip stops the source; volume and loop apply at once, even
    // to the sound already playing. playOnAwake plays the clip whenever the object is shown.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake = false;

    // Play starts the clip from its beginning, except that a loop already playing goes on
    // undisturbed (a sizzle requested every frame stays one seamless sizzle). PlayScheduled
    // starts it at that audio-clock time (AudioSettings::dspTime), sample-exact; for a time
    // already past it sounds from where it would be by now, so scheduled sources stay in step.
    // Pause holds the position, UnPause goes on from it, Stop rewinds. Without a clip nothing plays
    // (a warning names the object).
    void Play();
    void PlayScheduled(double dspTime);
    void Pause();
    void UnPause();
    void Stop();

    // True from Play or PlayScheduled until the clip ends or is stopped; false while paused.
    bool isPlaying() const;
    // Playback position in seconds (0 while stopped or waiting for a scheduled start).
    double time() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    template <class Change>
    void ChangeVoice(Change change);
    template <class Read>
    auto ReadVoice(Read read) const;
    void Begin(Voice::State state, std::uint64_t startFrame);

    std::shared_ptr<Voice> voice_;
    bool attached_ = false;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
};

}  // namespace engine
