/*
 * Computes sounds sample by sample: each Add function draws a tone, noise, pluck, bell, crackle or
 * finished sketch and sums it into a mono float Sketch. ToFrames then scales the sum, softly
 * limits it and writes it to both channels as 16-bit values. What runs past the end of a sketch is
 * dropped or, in a loop, added at its start. Oscillators keep their phase in cycles within [0, 1)
 * and read one shared sine table, and noise comes from the caller's seeds, so the same calls give
 * the same clip.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr double kRate = kOutputSampleRate;
constexpr double kNyquistGuard = 18000.0;
// At gain 1 anything quieter rounds to sample 0 when nothing else sounds.
constexpr float kInaudible = 0.5f / 32767.0f;

// A sine table: per-sample std::sin would make start-up synthesis many times slower.
class SineTable {
  public:
    SineTable() {
        // One entry more than the cycle has steps, so that interpolating from the last step needs
        // no wrap.
        for (std::size_t i = 0; i <= kSize; ++i)
            table_[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * double(i) / kSize));
    }
    // `cycles` in [0, 1).
    float operator()(double cycles) const {
        // 0.25 cycles lands on entry 1024, the peak of 1. A phase of exactly 1 would read entry
        // 4097, past the end of the table.
        const double x = cycles * kSize;
        const auto i = static_cast<std::size_t>(x);
        const float f = static_cast<float>(x - double(i));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

  private:
    static constexpr std::size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
    // The language builds this once, even when several threads draw their first clip together.
    static const SineTable table;
    return table;
}

// The fraction of a non-negative number of cycles (std::floor is a library call).
double Wrap(double cycles) {
    return cycles - static_cast<double>(static_cast<std::uint64_t>(cycles));
}

// Phases advance by less than a cycle per sample, so one subtraction keeps them in [0, 1).
void Advance(double& phase, double cycles) {
    phase += cycles;
    if (phase >= 1.0) phase -= 1.0;
}

// Rounds to the nearest 16-bit value; std::lround is a library call per sample.
std::int16_t ToSample(float x) {
    const float scaled = std::clamp(x * 32767.0f, -32767.0f, 32767.0f);
    // The cast cuts towards zero, so the half is added away from it: 2.6 becomes 3.1 and then 3,
    // -2.6 becomes -3.
    return static_cast<std::int16_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
}

// Small and fast; recipes give their own seeds so every clip comes out the same each run.
class NoiseSource {
  public:
    // Zero is replaced because the shifts in Next would keep it at zero, and the noise would be a
    // constant -1.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next() {  // [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits fit a float exactly: 0 gives -1, and the largest value, 16777215,
        // stays just below 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }
    double Uniform() { return (Next() + 1.0) * 0.5; }  // [0, 1)

  private:
    std::uint32_t state_;
};

// Band-limited: harmonics above the guard frequency are left out, so high notes stay clean.
float WaveSample(Wave wave, double phase, double frequency) {
    const SineTable& sine = Sine();
    switch (wave) {
        case Wave::Sine:
            return sine(phase);
        case Wave::Triangle:
            // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, so a triangle starts at its peak,
            // not at zero.
            return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
        case Wave::Square: {
            float sum = 0.0f;
            // Odd harmonics at 1/k of the strength. At 3000 Hz the seventh would be 21000 Hz, so
            // only 1, 3 and 5 are summed.
            for (int k = 1; k <= 7 && k * frequency < kNyquistGuard; k += 2)
                sum += sine(Wrap(phase * k)) / float(k);
            return sum * 0.9f;
        }
        case Wave::Saw: {
            float sum = 0.0f;
            // All harmonics up to the sixth: at 4000 Hz the sum stops after k = 4, which is 16000
            // Hz.
            for (int k = 1; k <= 6 && k * frequency < kNyquistGuard; ++k)
                sum += sine(Wrap(phase * k)) / float(k);
            return sum * 0.55f;
        }
    }
    return 0.0f;
}

// Gives the loudness over one sound: a straight rise, an exponential decay and a straight release
// counted back from the end. Level moves the decay on with each call after the attack, so it must
// be called once per sample, in order from 0.
class EnvelopeRun {
  public:
    // After e.decay seconds the level is down to 1/e, about 37 percent; a decay of 0 holds it at
    // 1.
    EnvelopeRun(const Envelope& e, std::size_t length)
        : attack_(e.attack * kRate),
          release_(e.release * kRate),
          decayFactor_(e.decay > 0.0 ? std::exp(-1.0 / (e.decay * kRate)) : 1.0),
          length_(double(length)) {}
    float Level(std::size_t i) {
        const double t = double(i);
        double level = 1.0;
        // With an attack of 0 even the first sample takes the other branch, so nothing is divided
        // by zero.
        if (t < attack_) {
            level = t / attack_;
        } else {
            level = decayLevel_;
            decayLevel_ *= decayFactor_;
        }
        const double left = length_ - t;
        // Multiplied onto the level, so a release longer than the sound overlaps the attack
        // without a jump.
        if (left < release_) level *= left / release_;
        return static_cast<float>(level);
    }

  private:
    double attack_;
    double release_;
    double decayFactor_;
    double length_;
    double decayLevel_ = 1.0;
};

// Swings between 1 and 1 - depth: at depth 0.4 the sine's 1, 0 and -1 give 1, 0.8 and 0.6.
float Tremolo(double phase, float depth) {
    return depth == 0.0f ? 1.0f : 1.0f - depth * 0.5f * (1.0f - Sine()(phase));
}

// Samples until a decaying sound falls below half a 16-bit step; drawing on is wasted.
std::size_t AudibleLength(const Envelope& e, float amplitude, std::size_t length) {
    const double peak = std::fabs(amplitude) / kInaudible;
    // Without decay the sound never fades by itself, and a peak of 1 or less has no positive
    // logarithm; both keep the full length.
    if (e.decay <= 0.0 || peak <= 1.0) return length;
    // Solves peak * exp(-t / decay) = 1 for t: amplitude 0.5 with a decay of 0.1 s is inaudible
    // about 1.04 s after the attack.
    const double audible = (e.attack + e.decay * std::log(peak)) * kRate;
    return std::min(length, static_cast<std::size_t>(audible) + 1);
}

// One-pole coefficient for a cut-off frequency.
double PoleFor(double hz) {
    // The share of the way to the input that the filter moves per sample: about 0.12 for 1000 Hz.
    return 1.0 - std::exp(-2.0 * std::numbers::pi * hz / kRate);
}

// Two one-pole stages in a row: the first smooths the input at the low-pass frequency, the second
// follows that at the high-pass frequency and is subtracted. A frequency of 0 turns a stage off,
// as coefficient 1 copies the input and coefficient 0 leaves the second state at 0.
class BandFilter {
  public:
    BandFilter(double lowpassHz, double highpassHz)
        : low_(lowpassHz > 0.0 ? PoleFor(lowpassHz) : 1.0),
          high_(highpassHz > 0.0 ? PoleFor(highpassHz) : 0.0) {}
    float operator()(float x) {
        lowState_ += low_ * (x - lowState_);
        highState_ += high_ * (lowState_ - highState_);
        return static_cast<float>(lowState_ - highState_);
    }

  private:
    double low_;
    double high_;
    double lowState_ = 0.0;
    double highState_ = 0.0;
};

}  // namespace

// At least one sample even for a zero or negative duration, so the remainder in Add never divides
// by zero.
Sketch::Sketch(double seconds, bool loop)
    : samples_(std::max<std::size_t>(
          1, static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kRate)))),
      loop_(loop) {}

void Sketch::Add(std::size_t index, float value) {
    if (index < samples_.size()) {
        samples_[index] += value;
    } else if (loop_) {
        // In a loop of 48000 samples index 50000 lands on sample 2000, so a tail rings on over the
        // start.
        samples_[index % samples_.size()] += value;
    }
}

std::size_t Sketch::IndexOf(double seconds) const {
    // A negative start therefore moves a sound to sample 0 rather than cutting off its beginning.
    return seconds > 0.0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

std::vector<std::int16_t> Sketch::ToFrames(float gain) const {
    constexpr float kKnee = 0.7f;
    std::vector<std::int16_t> frames(samples_.size() * kOutputChannels);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        float x = samples_[i] * gain;
        const float magnitude = std::fabs(x);
        // Quieter samples pass unchanged; above the knee tanh squeezes the excess so that the
        // result does not pass 1. A sum of 1.0 becomes about 0.93, where plain clipping would
        // distort harshly.
        if (magnitude > kKnee)
            x = std::copysign(
                kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee)), x);
        const std::int16_t value = ToSample(x);
        for (int c = 0; c < kOutputChannels; ++c)
            frames[i * kOutputChannels + c] = value;
    }
    return frames;
}

std::shared_ptr<const AudioClip> Sketch::ToClip(std::string name, float gain) const {
    return AudioClip::Create(std::move(name), ToFrames(gain));
}

void AddTone(Sketch& sketch, double start, double duration, const Tone& tone) {
    const std::size_t first = sketch.IndexOf(start);
    const std::size_t length = sketch.IndexOf(duration);
    if (length == 0 || tone.frequency <= 0.0) return;
    // The factor per sample that reaches the end frequency after the whole length: 440 to 880 Hz
    // over 48000 samples doubles in 48000 equal ratios, so the pitch moves evenly to the ear.
    const double glide = tone.endFrequency > 0.0
                             ? std::pow(tone.endFrequency / tone.frequency, 1.0 / double(length))
                             : 1.0;
    EnvelopeRun envelope(tone.envelope, length);
    // Only the drawing stops early; envelope and glide still span the full length.
    const std::size_t audible = AudibleLength(tone.envelope, tone.amplitude, length);
    const bool vibrato = tone.vibratoDepth != 0.0;
    double frequency = tone.frequency;
    double phase = 0.0, vibratoPhase = 0.0, tremoloPhase = 0.0;
    for (std::size_t i = 0; i < audible; ++i) {
        const double f =
            vibrato ? frequency * (1.0 + tone.vibratoDepth * Sine()(vibratoPhase)) : frequency;
        const float value = WaveSample(tone.wave, phase, f) * envelope.Level(i) *
                            Tremolo(tremoloPhase, tone.tremoloDepth);
        sketch.Add(first + i, tone.amplitude * value);
        // The phase is summed up rather than computed from the time, so glide and vibrato bend the
        // pitch without a jump in the wave.
        Advance(phase, f / kRate);
        Advance(vibratoPhase, tone.vibratoHz / kRate);
        Advance(tremoloPhase, tone.tremoloHz / kRate);
        frequency *= glide;
    }
}

void AddNoise(Sketch& sketch, double start, double duration, const Noise& noise) {
    const std::size_t first = sketch.IndexOf(start);
    const std::size_t length = sketch.IndexOf(duration);
    if (length == 0) return;
    BandFilter filter(noise.lowpassHz, noise.highpassHz);
    // Around a whole loop the filter first runs once over the same noise, so its state at the
    // seam is the one the loop's end leaves behind.
    if (sketch.loop() && length >= sketch.size()) {
        NoiseSource settle(noise.seed);
        for (std::size_t i = 0; i < length; ++i)
            filter(settle.Next());
    }
    // Starts over from the seed; going on with the first source would draw other noise than the
    // filter has settled on.
    NoiseSource source(noise.seed);
    EnvelopeRun envelope(noise.envelope, length);
    const std::size_t audible = AudibleLength(noise.envelope, noise.amplitude, length);
    double tremolo = 0.0;
    for (std::size_t i = 0; i < audible; ++i) {
        const float value =
            filter(source.Next()) * envelope.Level(i) * Tremolo(tremolo, noise.tremoloDepth);
        sketch.Add(first + i, noise.amplitude * value);
        Advance(tremolo, noise.tremoloHz / kRate);
    }
}

// Plucks a string as a delay line filled with noise: each pass replaces the sample just read by a
// damped average with its neighbour. The line's length sets the pitch, and the averaging makes
// high partials die first.
void AddPluck(Sketch& sketch, double start, const Pluck& pluck) {
    const std::size_t first = sketch.IndexOf(start);
    const std::size_t length = sketch.IndexOf(pluck.ring);
    if (length == 0 || pluck.frequency <= 0.0) return;
    // Each pass averages a sample with the one after it (half a sample shorter than the
    // line); an all-pass adds the fraction of a sample, which keeps high notes in tune.
    const double delay = kRate / pluck.frequency + 0.5;
    // 440 Hz gives a delay of 109.59 samples: 109 in the line and 0.59 from the all-pass, whose
    // coefficient is then about 0.26.
    auto whole = static_cast<std::size_t>(std::max(2.0, std::floor(delay)));
    double fraction = delay - double(whole);
    // A fraction near 0 puts the coefficient near 1, where the all-pass itself rings for long.
    // Borrowing a sample avoids this: 109.05 becomes 108 and 1.05.
    if (fraction < 0.1 && whole > 2) {
        --whole;
        fraction += 1.0;
    }
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    // Applied once per pass, so after ring * frequency passes the string is down to a thousandth,
    // averaging aside. The cap takes over beyond about 13800 passes.
    const double loss = std::min(0.9995, std::pow(0.001, 1.0 / (pluck.ring * pluck.frequency)));

    std::vector<float> line(whole);
    NoiseSource source(pluck.seed);
    BandFilter excite(1000.0 + 15000.0 * std::clamp(pluck.brightness, 0.0f, 1.0f), 0.0);
    double mean = 0.0;
    for (float& v : line) {
        v = excite(source.Next());
        mean += v;
    }
    // The averaging does not damp a constant offset, which would linger as a shift of the whole
    // sound, so it is removed before the first pass.
    mean /= double(whole);
    for (float& v : line)
        v = static_cast<float>(v - mean);

    // A short rise takes the click off the pick; a short fade ends the drawn ring quietly.
    const std::size_t rise = sketch.IndexOf(0.0015) + 1;
    const std::size_t fade = std::min(length, sketch.IndexOf(0.03));
    double apIn = 0.0, apOut = 0.0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const float current = line[at];
        const std::size_t next = at + 1 == whole ? 0 : at + 1;
        const double averaged = 0.5 * (current + line[next]) * loss;
        const double shifted = allpass * averaged + apIn - allpass * apOut;
        apIn = averaged;
        apOut = shifted;
        // The slot just read takes the value that will be heard one pass later.
        line[at] = static_cast<float>(shifted);
        at = next;
        const std::size_t left = length - i;
        float shape = left < fade ? float(left) / float(fade) : 1.0f;
        if (i < rise) shape *= float(i) / float(rise);
        sketch.Add(first + i, pluck.amplitude * current * shape);
    }
}

void AddBell(Sketch& sketch, double start, const Bell& bell) {
    struct Partial {
        double ratio;
        float level;
        double decay;  // share of the ring
    };
    // Ratios rise while levels and decays fall from entry to entry. The guard frequency thus cuts
    // only the last ones, and the last one still running fades first, which the dropping from the
    // end relies on.
    static constexpr std::array<Partial, 5> kPartials{{
        {1.0, 1.0f, 0.35},
        {2.0, 0.45f, 0.22},
        {2.76, 0.25f, 0.15},
        {4.07, 0.12f, 0.1},
        {5.4, 0.06f, 0.07},
    }};
    // All partials in one pass: a bell is drawn often in the music, so this loop is hot.
    struct Running {
        double step;
        float level;
        float fall;
        double phase = 0.0;
    };
    std::array<Running, kPartials.size()> partials{};
    std::size_t count = 0;
    for (const Partial& p : kPartials) {
        const double hz = bell.frequency * p.ratio;
        if (hz >= kNyquistGuard) continue;
        // With a ring of 2 s the first partial falls to 1/e in 0.7 s.
        const auto fall = static_cast<float>(std::exp(-1.0 / (bell.ring * p.decay * kRate)));
        // The levels add up to 1.88, so after the division all partials together reach at most
        // about 1.25 times the amplitude.
        partials[count++] = {hz / kRate, bell.amplitude * p.level / 1.5f, fall};
    }
    const std::size_t first = sketch.IndexOf(start);
    const std::size_t length = sketch.IndexOf(bell.ring);
    const std::size_t attack = sketch.IndexOf(0.002) + 1;
    const std::size_t release = sketch.IndexOf(0.05) + 1;
    const SineTable& sine = Sine();
    for (std::size_t i = 0; i < length && count > 0; ++i) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < count; ++k) {
            Running& r = partials[k];
            sum += r.level * sine(r.phase);
            Advance(r.phase, r.step);
            // The decay waits for the attack to end, so the strike comes up to its full level.
            if (i >= attack) r.level *= r.fall;
        }
        float shape = i < attack ? float(i) / float(attack) : 1.0f;
        if (length - i < release) shape *= float(length - i) / float(release);
        sketch.Add(first + i, sum * shape);
        // Partials below half a 16-bit step are gone; drop them from the loop.
        while (count > 0 && partials[count - 1].level < kInaudible)
            --count;
    }
}

// Scatters short noise bursts at random over the duration. Loudness, length, noise seed and start
// of each pop are drawn in turn from one generator, so changing the order or number of draws
// changes every crackle.
void AddCrackle(Sketch& sketch, double start, double duration, const Crackle& crackle) {
    NoiseSource random(crackle.seed);
    // 12 per second over 2.5 s make 30 pops.
    const auto count = static_cast<int>(std::lround(crackle.perSecond * duration));
    for (int i = 0; i < count; ++i) {
        Noise pop;
        pop.amplitude = crackle.amplitude * static_cast<float>(0.3 + 0.7 * random.Uniform());
        pop.lowpassHz = crackle.lowpassHz;
        pop.highpassHz = crackle.highpassHz;
        const double length = crackle.popSeconds * (0.5 + random.Uniform());
        // A decay of a third of the length leaves about 5 percent at the end, which the release
        // closes.
        pop.envelope = Envelope{0.0003, length / 3.0, 0.001};
        // The lowest bit is set so that the seed is never 0, which NoiseSource would replace by
        // its fixed one.
        pop.seed = static_cast<std::uint32_t>(random.Uniform() * 4294967295.0) | 1u;
        AddNoise(sketch, start + random.Uniform() * duration, length, pop);
    }
}

// Lays the stamp down once at its own loudness. Whether its tail wraps depends on the target's
// loop flag, not on the stamp's.
void AddSketch(Sketch& sketch, double start, const Sketch& stamp) {
    const std::size_t first = sketch.IndexOf(start);
    for (std::size_t i = 0; i < stamp.size(); ++i)
        sketch.Add(first + i, stamp.at(i));
}

double MidiToHz(double note) {
    // Note 69 is 440 Hz and twelve notes double it: 81 gives 880 Hz, 60 about 261.6 Hz. Fractions
    // of a note work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace engine::synth
