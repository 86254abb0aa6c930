/*
 * Gives each audio test a freshly reset engine and empties the process-wide records of played
 * clips, requested sounds and log lines, so that a test reads just what it caused.
 */
#pragma once

#include <cstdint>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/Common/Feedback.h"

// An empty world with a seeded random stream and without a sound device: sources play on the
// frame-time clock.
class AudioGameTest : public ::testing::Test {
  protected:
    static constexpr std::uint64_t kSeed = 7;
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        engine::Random::InitState(kSeed);
        engine::AudioSettings::Open(true);
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioCapture::TakePlayed();
        game::Feedback::TakeSounds();
        // Emptied last, so that messages logged by the steps above are dropped too.
        engine::Debug::TakeCaptured();
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int n) {
        // Six frames make 0.1 s and sixty make one second.
        for (int i = 0; i < n; ++i)
            engine::Engine::Step(1.0 / 60.0);
    }
    // Looks for the part inside each line; an empty log gives false.
    static bool Logged(const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};
