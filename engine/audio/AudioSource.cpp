/*
 * Turns a component's play, pause and volume calls into changes of one Voice, which the mixer
 * reads while rendering. The source keeps its own copy of clip, volume and loop, so the getters
 * need no lock; the playback state and position live in the voice alone. The first playback hands
 * the voice to the mixer, and from then on each access to it takes the audio lock, until the
 * destructor removes it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace engine {

AudioSource::AudioSource() : voice_(std::make_shared<Voice>()) {}

AudioSource::~AudioSource() {
    if (!attached_) return;
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    system.mixer().Remove(voice_.get());
}

// The voice joins the mixer on the first playback; until then nobody else can see it.
template <class Change>
void AudioSource::ChangeVoice(Change change) {
    // attached_ is set only in Begin, once the mixer holds the voice, so before that the change
    // needs no lock.
    if (!attached_) {
        change(*voice_);
        return;
    }
    auto lock = AudioSystem::Get().Acquire();
    change(*voice_);
}

template <class Read>
auto AudioSource::ReadVoice(Read read) const {
    if (!attached_) return read(*voice_);
    auto lock = AudioSystem::Get().Acquire();
    return read(*voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    // Clip, state and position change under one lock: the mixer must not meet the old position
    // with a new clip that may be shorter.
    ChangeVoice([this](Voice& v) {
        v.clip = clip_;
        v.state = Voice::State::Stopped;
        v.position = 0;
    });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    ChangeVoice([this](Voice& v) { v.volume = volume_; });
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ChangeVoice([this](Voice& v) { v.loop = loop_; });
}

void AudioSource::Play() {
    const bool sounding =
        ReadVoice([](const Voice& v) { return v.state == Voice::State::Playing; });
    if (loop_ && sounding) return;
    Begin(Voice::State::Playing, 0);
}

void AudioSource::PlayScheduled(double dspTime) {
    const double frame = std::isfinite(dspTime) ? std::round(dspTime * kOutputSampleRate) : 0.0;
    // The clock counts frames: 0.5 s is frame 24000. A negative or non-finite time becomes frame
    // 0, which is due at once or already past.
    Begin(Voice::State::Scheduled, frame > 0.0 ? static_cast<std::uint64_t>(frame) : 0);
}

void AudioSource::Begin(Voice::State state, std::uint64_t startFrame) {
    if (!clip_) {
        Debug::LogWarning("AudioSource on \"{}\" has no clip to play",
                          gameObject() ? gameObject()->name() : std::string("?"));
        return;
    }
    // A promised clip is being made by a worker, so it is not waited for; the mixer skips the
    // voice until the clip is ready.
    if (!clip_->promised()) clip_->Prepare();  // here, not in the mixer's thread
    auto& system = AudioSystem::Get();
    auto lock = system.Acquire();
    if (!attached_) {
        system.mixer().Add(voice_);
        attached_ = true;
    }
    voice_->state = state;
    voice_->startFrame = startFrame;
    voice_->position = 0;
    lock.unlock();
    system.NotePlayed(clip_->name());
}

void AudioSource::Pause() {
    ChangeVoice([](Voice& v) {
        if (v.state != Voice::State::Playing && v.state != Voice::State::Scheduled) return;
        // Remembers which state was interrupted, so that a source paused before its scheduled
        // start goes back to waiting for it.
        v.resumeState = v.state;
        v.state = Voice::State::Paused;
    });
}

void AudioSource::UnPause() {
    ChangeVoice([](Voice& v) {
        if (v.state == Voice::State::Paused) v.state = v.resumeState;
    });
}

void AudioSource::Stop() {
    ChangeVoice([](Voice& v) {
        v.state = Voice::State::Stopped;
        v.position = 0;
    });
}

bool AudioSource::isPlaying() const {
    return ReadVoice([](const Voice& v) {
        return v.state == Voice::State::Playing || v.state == Voice::State::Scheduled;
    });
}

double AudioSource::time() const {
    return ReadVoice(
        [](const Voice& v) { return static_cast<double>(v.position) / kOutputSampleRate; });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
