#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Building blocks for sounds made in code: a recipe draws notes and noise into a Sketch and
// turns it into a clip. Everything is deterministic (own seeds, never the game's random
// stream) and cheap enough to run at start-up.
namespace engine::synth {

// A mono drawing surface at the output rate. In a loop sketch whatever is drawn past the end
// continues from the beginning, so ringing tails flow across the seam of a seamless loop.
class Sketch {
  public:
    Sketch(double seconds, bool loop);

    std::size_t size() const { return samples_.size(); }
    bool loop() const { return loop_; }
    // Adds to the sample at `index` (seam-wrapped in a loop, dropped past the end otherwise).
    void Add(std::size_t index, float value);
    std::size_t IndexOf(double seconds) const;
    float at(std::size_t index) const { return samples_[index]; }

    // 16-bit stereo with a soft limit, so loud peaks bend instead of clipping.
    std::vector<std::int16_t> ToFrames(float gain = 1.0f) const;
    std::shared_ptr<const AudioClip> ToClip(std::string name, float gain = 1.0f) const;

  private:
    std::vector<float> samples_;
    bool loop_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Level over a note's life: a linear rise over `attack`, then (with `decay` > 0) a fall to
// 1/e every `decay` seconds, and a linear fade over the last `release` seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.02;
};

// One oscillator note. The pitch glides exponentially to `endFrequency` (0 holds it);
// vibrato wobbles the pitch and tremolo the level.
struct Tone {
    double frequency = 440.0;
    double endFrequency = 0.0;
    Wave wave = Wave::Sine;
    float amplitude = 0.3f;
    Envelope envelope;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
    double tremoloHz = 0.0;
    float tremoloDepth = 0.0f;  // fraction of the level
};
void AddTone(Sketch& sketch, double start, double duration, const Tone& tone);

// White noise through a one-pole high-pass and low-pass pair (0 Hz: that filter is off).
// Noise covering a whole loop sketch is filtered around the seam, so the loop is seamless.
struct Noise {
    float amplitude = 0.2f;
    double lowpassHz = 0.0;
    double highpassHz = 0.0;
    Envelope envelope;
    double tremoloHz = 0.0;
    float tremoloDepth = 0.0f;
    std::uint32_t seed = 1;
};
void AddNoise(Sketch& sketch, double start, double duration, const Noise& noise);

// A plucked string (a short noise burst ringing in a tuned delay line). Brightness 0..1.
struct Pluck {
    double frequency = 220.0;
    float amplitude = 0.4f;
    double ring = 1.0;  // seconds drawn
    float brightness = 0.5f;
    std::uint32_t seed = 7;
};
void AddPluck(Sketch& sketch, double start, const Pluck& pluck);

// A soft bell: a few slightly stretched partials, the higher ones dying first.
struct Bell {
    double frequency = 880.0;
    float amplitude = 0.25f;
    double ring = 1.2;
};
void AddBell(Sketch& sketch, double start, const Bell& bell);

// Random tiny pops (fat crackle or embers): `perSecond` on average, each a few milliseconds
// of filtered noise at a random level up to `amplitude`.
struct Crackle {
    double perSecond = 20.0;
    float amplitude = 0.3f;
    double lowpassHz = 6000.0;
    double highpassHz = 800.0;
    double popSeconds = 0.004;
    std::uint32_t seed = 3;
};
void AddCrackle(Sketch& sketch, double start, double duration, const Crackle& crackle);

// Adds a finished sketch at `start`: a note drawn once and stamped wherever it repeats costs
// a copy instead of a new synthesis.
void AddSketch(Sketch& sketch, double start, const Sketch& stamp);

// Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
double MidiToHz(double note);

}  // namespace engine::synth
