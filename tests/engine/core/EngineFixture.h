#pragma once

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

// Every test starts from an empty world at frame 0.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        engine::Debug::TakeCaptured();
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Step(seconds);
    }
};
