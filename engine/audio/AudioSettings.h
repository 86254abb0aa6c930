#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// The process's sound output: a device when one opens, otherwise a silent mix that follows the
// frame time, so every source behaves the same with or without speakers.
class AudioSettings {
  public:
    static constexpr int outputSampleRate = kOutputSampleRate;

    // Open once at start-up; without it the first use starts the silent mix. Headless opens
    // no device; a device that cannot open is logged and the game runs silently.
    // Close at exit, after the last source is gone; sound then goes on silently.
    static void Open(bool headless);
    static void Close();
    static bool isDeviceOpen();

    // The audio clock in seconds: mixed frames while a device plays, otherwise the unscaled
    // frame time (it keeps running while the time scale is 0). PlayScheduled counts on it.
    static double dspTime();
};

// The master volume of all sound output, effects and music alike.
class AudioListener {
  public:
    // 0 silences everything, 1 (the start value) plays sources at their own volume.
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
};

}  // namespace engine
