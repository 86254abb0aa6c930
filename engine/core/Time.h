#pragma once

namespace engine {

// Frame timing. The frame loop advances it; everything else only reads it.
class Time {
  public:
    // A stall of the machine never jumps the game by more than this.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static float deltaTime() { return state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static double time() { return state().time; }
    static double unscaledTime() { return state().unscaledTime; }
    static long long frameCount() { return state().frameCount; }
    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
    // Fast forward: a shown frame runs this many whole steps of the world (input before the
    // first, drawing after the last), each one frame's time long, so a faster world lives the
    // same steps as a slower one. A paused world (scale 0) runs one.
    static int stepsPerFrame() { return state().stepsPerFrame; }
    static void SetStepsPerFrame(int steps) { state().stepsPerFrame = steps < 1 ? 1 : steps; }

    // Called by the frame loop once per frame with the raw elapsed real time.
    static void Advance(double rawSeconds);
    // Back to the first frame (tests and a fresh engine).
    static void Reset() { state() = State{}; }

  private:
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        long long frameCount = 0;
        float timeScale = 1.0f;
        int stepsPerFrame = 1;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
