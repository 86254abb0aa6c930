#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

// The base of every fixture: each test starts in the process as it began (Engine::Reset puts
// every registered state back), with a quiet console and the random stream seeded, so a failure
// replays and a test passes the same run twice, in any order.
class ResetTest : public ::testing::Test {
  protected:
    explicit ResetTest(std::uint64_t seed = 7) : seed_(seed) {}

    void SetUp() override {
        StartProcess();
        engine::Debug::TakeCaptured();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The process as it starts; a fixture adds what its runs set up before the first scene (a
    // data folder, a fixed clock), and a test of a restart calls it again midway.
    virtual void StartProcess() {
        engine::Engine::Reset();
        engine::Debug::SetConsoleEnabled(false);
        engine::Random::InitState(seed_);
    }
    static void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Step(seconds);
    }

  private:
    std::uint64_t seed_;
};
