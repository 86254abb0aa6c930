#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mixer::Add(std::shared_ptr<Voice> voice) {
    voices_.push_back(std::move(voice));
}

void Mixer::Remove(const Voice* voice) {
    std::erase_if(voices_, [voice](const auto& v) { return v.get() == voice; });
}

void Mixer::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
}

void Mixer::Render(std::int16_t* out, std::size_t frames) {
    while (frames > 0) {
        const std::size_t n = std::min(frames, kChunkFrames);
        RenderChunk(out, n);
        if (out) out += n * kOutputChannels;
        frames -= n;
    }
}

void Mixer::RenderChunk(std::int16_t* out, std::size_t frames) {
    float* mix = out ? mix_.data() : nullptr;
    if (mix) std::fill_n(mix, frames * kOutputChannels, 0.0f);
    for (const auto& voice : voices_)
        RenderVoice(*voice, mix, frames);
    clock_ += frames;
    if (!out) return;
    // Sums of 16-bit samples times gains; rounding by hand, std::lround is a call per sample.
    for (std::size_t i = 0; i < frames * kOutputChannels; ++i) {
        const float v = std::clamp(mix[i], -32768.0f, 32767.0f);
        out[i] = static_cast<std::int16_t>(v + (v >= 0.0f ? 0.5f : -0.5f));
    }
}

// Shared by real mixing and by silent advancing, so both agree on where every voice is.
void Mixer::RenderVoice(Voice& voice, float* mix, std::size_t frames) const {
    if (voice.state != Voice::State::Playing && voice.state != Voice::State::Scheduled) return;
    if (voice.clip && !voice.clip->ready()) return;  // still being made: it starts when it is
    const std::size_t length = voice.clip ? voice.clip->samples() : 0;
    if (length == 0) {
        voice.state = Voice::State::Stopped;
        return;
    }
    std::size_t offset = 0;
    if (voice.state == Voice::State::Scheduled) {
        if (voice.startFrame >= clock_ + frames) return;
        if (voice.startFrame >= clock_) {
            offset = static_cast<std::size_t>(voice.startFrame - clock_);
        } else {
            // Started in the past: it sounds from where it would be by now, which keeps
            // scheduled sources in step with each other.
            const std::uint64_t late = clock_ - voice.startFrame;
            if (!voice.loop && late >= length) {
                voice.state = Voice::State::Stopped;
                return;
            }
            voice.position = late % length;
        }
        voice.state = Voice::State::Playing;
    }
    const float gain = voice.volume * masterVolume_;
    while (offset < frames) {
        const std::size_t n = std::min<std::size_t>(frames - offset, length - voice.position);
        if (mix && gain > 0.0f) {
            const std::int16_t* from = voice.clip->data() + voice.position * kOutputChannels;
            float* to = mix + offset * kOutputChannels;
            for (std::size_t i = 0; i < n * kOutputChannels; ++i)
                to[i] += static_cast<float>(from[i]) * gain;
        }
        offset += n;
        voice.position += n;
        if (voice.position < length) continue;
        voice.position = 0;
        if (!voice.loop) {
            voice.state = Voice::State::Stopped;
            return;
        }
    }
}

}  // namespace engine
