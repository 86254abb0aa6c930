#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

// Every test starts from an empty world at frame 0 with a seeded random stream.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr std::uint64_t kSeed = 7;
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        engine::Random::InitState(kSeed);
        engine::Debug::TakeCaptured();
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Step(seconds);
    }
};
