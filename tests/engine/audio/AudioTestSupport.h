#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

// Sources on an empty world, no device: the audio clock follows the 1/60 s frames
// (800 frames of sound each) and the mix is read back through the capture.
class AudioTest : public EngineTest {
  protected:
    static constexpr std::size_t kFramesPerStep = 800;

    void StartProcess() override {
        EngineTest::StartProcess();
        engine::AudioSettings::Open(true);
        engine::AudioCapture::StartRecording();
    }

    // Every left sample is `value` (right the same), `frames` long.
    static std::shared_ptr<const engine::AudioClip> Flat(std::int16_t value, std::size_t frames,
                                                         std::string name = "flat") {
        return engine::AudioClip::Create(std::move(name),
                                         std::vector<std::int16_t>(frames * 2, value));
    }
    // Frame i holds i + 1, so a recorded value tells the position it came from.
    static std::shared_ptr<const engine::AudioClip> Ramp(std::size_t frames,
                                                         std::string name = "ramp") {
        std::vector<std::int16_t> samples;
        for (std::size_t i = 0; i < frames; ++i)
            samples.insert(samples.end(), 2, static_cast<std::int16_t>(i + 1));
        return engine::AudioClip::Create(std::move(name), std::move(samples));
    }

    static engine::AudioSource* Source(std::shared_ptr<const engine::AudioClip> clip,
                                       bool loop = false, float volume = 1.0f) {
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->SetVolume(volume);
        return source;
    }

    // The left channel of everything mixed since the last call.
    static std::vector<std::int16_t> Heard() {
        std::vector<std::int16_t> left;
        const auto all = engine::AudioCapture::TakeRecording();
        for (std::size_t i = 0; i < all.size(); i += 2)
            left.push_back(all[i]);
        return left;
    }
};
