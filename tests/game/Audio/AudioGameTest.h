#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/Common/Feedback.h"

// An empty world without a sound device: sources play on the frame-time clock.
class AudioGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        engine::AudioSettings::Open(true);
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioCapture::TakePlayed();
        game::Feedback::TakeSounds();
        engine::Debug::TakeCaptured();
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Step(1.0 / 60.0);
    }
    static bool Logged(const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};
