#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSettings.h"
#include "game/Common/Feedback.h"
#include "tests/ResetFixture.h"

// An empty world with a seeded random stream and without a sound device: sources play on the
// frame-time clock.
class AudioGameTest : public ResetTest {
  protected:
    void StartProcess() override {
        ResetTest::StartProcess();
        engine::AudioSettings::Open(true);
    }
    static bool Logged(const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};
