/*
 * Tests coroutines that run on a Behaviour: when each segment runs, how waits measure time, and
 * what ends a routine early. The small routines report through references to locals of the test,
 * so those locals must outlive the routine. Every test starts its routines on a fresh host and
 * then steps frames by hand, 1/60 s each.
 */
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

Routine Steps(std::vector<long long>& frames) {
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
}

// done is raised only after the wait, so a routine stopped early leaves it unchanged.
Routine AfterSeconds(double s, bool realtime, int& done) {
    if (realtime)
        co_await WaitForSecondsRealtime{s};
    else
        co_await WaitForSeconds{s};
    ++done;
}

Routine Inner(int& stage) {
    stage = 1;
    co_await NextFrame{};
    stage = 2;
}

Routine Outer(int& stage, bool& after) {
    co_await Inner(stage);
    after = true;
}

class RoutineTest : public EngineTest {
  protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, FirstSegmentRunsInsideStartThenOneSegmentPerFrame) {
    std::vector<long long> frames;
    host->StartCoroutine(Steps(frames));
    EXPECT_EQ(frames, (std::vector<long long>{0}));
    Frames(3);
    // Frame 0 comes from StartCoroutine itself, 1 and 2 from the two waits; the third step finds
    // nothing left to run.
    EXPECT_EQ(frames, (std::vector<long long>{0, 1, 2}));
    EXPECT_EQ(host->runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroRealtimeDoesNot) {
    int scaled = 0, real = 0;
    host->StartCoroutine(AfterSeconds(0.5, false, scaled));
    host->StartCoroutine(AfterSeconds(0.5, true, real));
    Time::SetTimeScale(0.0f);
    // Sixty frames make one real second, past the 0.5 s wait, while scaled time stands still.
    Frames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    // 29 frames are about 0.483 s and 31 about 0.517 s; skipping the check at exactly 30 avoids
    // depending on rounding.
    Frames(29);
    EXPECT_EQ(scaled, 0);
    Frames(2);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, StopsOnRequestWhenHiddenAndWhenOwnerDestroyed) {
    int done = 0;
    RoutineHandle h = host->StartCoroutine(AfterSeconds(0.1, false, done));
    host->StopCoroutine(h);
    host->StartCoroutine(AfterSeconds(0.1, false, done));
    // Hiding the host ends its routines for good: showing it again does not resume them.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    host->StartCoroutine(AfterSeconds(0.1, false, done));
    GameObject::Destroy(host->gameObject());
    Frames(30);
    EXPECT_EQ(done, 0);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    int stage = 0;
    bool after = false;
    host->StartCoroutine(Outer(stage, after));
    EXPECT_EQ(stage, 1);
    EXPECT_FALSE(after);
    Frames(1);
    EXPECT_EQ(stage, 2);
    // The outer routine goes on in the same frame in which the inner one ends, with no extra frame
    // lost.
    EXPECT_TRUE(after);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    auto faulty = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(faulty());
    Frames(2);
    EXPECT_EQ(host->runningRoutineCount(), 0u);
    auto lines = Debug::TakeCaptured();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("boom"), std::string::npos);
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    int done = 0;
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(AfterSeconds(0, false, done)));
}

}  // namespace
