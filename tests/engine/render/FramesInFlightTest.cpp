#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FramesInFlight.h"

using namespace engine;

namespace {

// Fences numbered in the order made; a fence is finished once waited on.
struct FakeGpu {
    std::vector<std::size_t> waited;
    std::size_t made = 0;
    bool refuse = false;

    FramesInFlight::Fences fences() {
        return {
            .make = [this]() -> void* {
                if (refuse) return nullptr;
                // Counting up first makes the first fence 1, since 0 would read as a null, refused
                // fence. The pointer only carries the number and must not be dereferenced.
                return reinterpret_cast<void*>(++made);
            },
            .waitAndDrop =
                [this](void* fence) { waited.push_back(reinterpret_cast<std::size_t>(fence)); }};
    }
    std::size_t unfinished() const { return made - waited.size(); }
};

TEST(FramesInFlightTest, ABusyRunNeverLeavesMoreThanTheBoundUnfinishedAndWaitsOldestFirst) {
    FakeGpu gpu;
    {
        // The inner scope destroys `frames` while `gpu` still lives, because the callbacks point
        // into it.
        FramesInFlight frames(gpu.fences());
        for (int i = 0; i < 500; ++i) {
            frames.Presented();
            ASSERT_LE(gpu.unfinished(), FramesInFlight::kMostFrames) << "after frame " << i;
            ASSERT_EQ(frames.unfinished(), gpu.unfinished());
        }
        EXPECT_EQ(gpu.unfinished(), FramesInFlight::kMostFrames);
    }
    // Every fence was freed, the last ones with the context still there.
    ASSERT_EQ(gpu.waited.size(), gpu.made);
    for (std::size_t i = 0; i < gpu.waited.size(); ++i)
        EXPECT_EQ(gpu.waited[i], i + 1);
}

TEST(FramesInFlightTest, WithoutFencesPresentingWaitsForNothing) {
    FramesInFlight none;
    none.Presented();
    EXPECT_EQ(none.unfinished(), 0u);

    FakeGpu gpu;
    gpu.refuse = true;
    FramesInFlight refused(gpu.fences());
    // A null fence is neither counted nor waited on.
    for (int i = 0; i < 5; ++i)
        refused.Presented();
    EXPECT_EQ(refused.unfinished(), 0u);
    EXPECT_TRUE(gpu.waited.empty());
}

}  // namespace
