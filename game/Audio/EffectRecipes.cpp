/*
 * Each function makes a one-shot Sketch of a fixed length in seconds, layers tones, noise, bells
 * or plucks on it at given start times, and returns it. No state is shared, so the recipes can run
 * in any order. In each recipe, start plus length (or ring) stays inside the sketch, so
 * lengthening a layer may mean lengthening the sketch too. The parameter fields are named
 * initialisers: they must keep the order in which their struct declares them, and those left out
 * take its defaults.
 */
#include "game/Audio/ClipRecipes.h"

// Short effects: soft, warm and distinct from one another, never harsh at full volume.
namespace game::clip_recipes {

using namespace engine::synth;

// Two tones each drop an octave, the quieter one an octave higher and half as long, so the pop
// starts bright and ends rounder. The 12 ms of noise gives only the initial click.
Sketch SoftPop() {
    Sketch s(0.09, false);
    AddTone(s, 0.0, 0.08,
            {.frequency = 1800,
             .endFrequency = 900,
             .amplitude = 0.35f,
             .envelope = {0.001, 0.012, 0.01}});
    AddTone(s, 0.0, 0.04,
            {.frequency = 3600,
             .endFrequency = 1800,
             .amplitude = 0.08f,
             .envelope = {0.001, 0.006, 0.01}});
    AddNoise(s, 0.0, 0.012,
             {.amplitude = 0.15f,
              .lowpassHz = 4000,
              .highpassHz = 500,
              .envelope = {0.0005, 0.003, 0.002}});
    return s;
}

Sketch LowBuzz() {
    Sketch s(0.26, false);
    // One envelope for both tones, which lie an octave apart (130 and 65 Hz), so they swell and
    // fade as a single buzz. The 14 Hz tremolo gives about three pulses in 0.24 s.
    const Envelope envelope{0.008, 0.0, 0.06};
    AddTone(s, 0.0, 0.24,
            {.frequency = 130,
             .wave = Wave::Square,
             .amplitude = 0.2f,
             .envelope = envelope,
             .tremoloHz = 14,
             .tremoloDepth = 0.5f});
    AddTone(s, 0.0, 0.24, {.frequency = 65, .amplitude = 0.15f, .envelope = envelope});
    return s;
}

Sketch BellChime() {
    // The second bell starts at 0.14 s and rings 1.3 s, ending at 1.44 s, just inside the 1.5 s
    // sketch. The pitches rise a fourth, from about 1319 to 1760 Hz.
    Sketch s(1.5, false);
    AddBell(s, 0.0, {.frequency = MidiToHz(88), .amplitude = 0.3f, .ring = 1.2});
    AddBell(s, 0.14, {.frequency = MidiToHz(93), .amplitude = 0.26f, .ring = 1.3});
    return s;
}

// The second note starts exactly where the first ends, at 0.2 s, and is a fifth lower (about 659
// to 440 Hz). It lasts twice as long, so the fall comes to rest.
Sketch FallingPair() {
    Sketch s(0.65, false);
    AddTone(s, 0.0, 0.2,
            {.frequency = MidiToHz(76),
             .wave = Wave::Triangle,
             .amplitude = 0.3f,
             .envelope = {0.005, 0.15, 0.04}});
    AddTone(s, 0.2, 0.42,
            {.frequency = MidiToHz(69),
             .wave = Wave::Triangle,
             .amplitude = 0.3f,
             .envelope = {0.005, 0.25, 0.1}});
    return s;
}

// Hiss, crackle and a sinking low tone start together but end at 0.75, 0.5 and 0.7 s, so the pops
// stop first. The noise and the crackle have their own seeds, to keep the two random layers
// distinct.
Sketch BurntHiss() {
    Sketch s(0.8, false);
    AddNoise(s, 0.0, 0.75,
             {.amplitude = 0.3f,
              .lowpassHz = 9000,
              .highpassHz = 2500,
              .envelope = {0.01, 0.25, 0.1},
              .seed = 21});
    AddCrackle(s, 0.0, 0.5, {.perSecond = 40, .amplitude = 0.25f, .highpassHz = 1500, .seed = 22});
    AddTone(
        s, 0.0, 0.7,
        {.frequency = 110, .endFrequency = 82, .amplitude = 0.25f, .envelope = {0.01, 0.3, 0.1}});
    return s;
}

Sketch DullThud() {
    Sketch s(0.3, false);
    AddTone(s, 0.0, 0.28,
            {.frequency = 140,
             .endFrequency = 45,
             .amplitude = 0.55f,
             .envelope = {0.002, 0.07, 0.03}});
    // The lowpass at 600 Hz keeps this 50 ms knock dull; a higher limit would turn the thud into a
    // click.
    AddNoise(s, 0.0, 0.05,
             {.amplitude = 0.25f, .lowpassHz = 600, .envelope = {0.001, 0.015, 0.01}, .seed = 31});
    return s;
}

Sketch WobblyFall() {
    Sketch s(0.7, false);
    // The pitch falls one octave while the 7 Hz vibrato makes about four and a half swings in 0.65
    // s, slow enough to be heard as a wobble.
    AddTone(s, 0.0, 0.65,
            {.frequency = 620,
             .endFrequency = 310,
             .wave = Wave::Triangle,
             .amplitude = 0.3f,
             .envelope = {0.01, 0.0, 0.12},
             .vibratoHz = 7,
             .vibratoDepth = 0.035});
    return s;
}

Sketch Fanfare() {
    Sketch s(1.3, false);
    // A rising major chord, C E G C, ending an octave above its first note.
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.08 s apart, at 0, 0.08, 0.16 and 0.24 s, while the short tones last 0.15
        // s, so neighbours overlap and the run sounds joined.
        const double at = 0.08 * i;
        const double hz = MidiToHz(notes[i]);
        AddPluck(s, at,
                 {.frequency = hz,
                  .amplitude = 0.4f,
                  .ring = 0.9,
                  .brightness = 0.8f,
                  .seed = static_cast<std::uint32_t>(41 + i)});
        // The top note is held for 0.6 s, a little louder and with vibrato, so the run lands on
        // it.
        const bool last = i == 3;
        AddTone(s, at, last ? 0.6 : 0.15,
                {.frequency = hz,
                 .wave = Wave::Square,
                 .amplitude = last ? 0.13f : 0.1f,
                 .envelope = last ? Envelope{0.01, 0.5, 0.2} : Envelope{0.005, 0.12, 0.03},
                 .vibratoHz = last ? 5.0 : 0.0,
                 .vibratoDepth = 0.006});
    }
    // Struck with the fourth note, an octave above it; its ring ends at 1.24 s of the 1.3 s
    // sketch, so it limits how short the sketch can be.
    AddBell(s, 0.24, {.frequency = MidiToHz(96), .amplitude = 0.15f, .ring = 1.0});
    return s;
}

Sketch PleasantPair() {
    Sketch s(0.7, false);
    AddBell(s, 0.0, {.frequency = MidiToHz(79), .amplitude = 0.22f, .ring = 0.6});
    AddBell(s, 0.11, {.frequency = MidiToHz(84), .amplitude = 0.22f, .ring = 0.58});
    // The plucks double the two bells at the same times and pitches, adding a sharper start to
    // each; a change of timing or pitch has to be made in both pairs.
    AddPluck(s, 0.0, {.frequency = MidiToHz(79), .amplitude = 0.15f, .ring = 0.5, .seed = 51});
    AddPluck(s, 0.11, {.frequency = MidiToHz(84), .amplitude = 0.15f, .ring = 0.55, .seed = 52});
    return s;
}

Sketch DingDong() {
    Sketch s(1.6, false);
    // The first bell rings until 1.0 s, under the second one struck at 0.4 s, a major third lower.
    AddBell(s, 0.0, {.frequency = MidiToHz(76), .amplitude = 0.35f, .ring = 1.0});
    AddBell(s, 0.4, {.frequency = MidiToHz(72), .amplitude = 0.35f, .ring = 1.15});
    return s;
}

Sketch TiredSigh() {
    Sketch s(1.0, false);
    const Envelope slow{0.12, 0.0, 0.35};
    AddTone(s, 0.0, 0.95,
            {.frequency = 480,
             .endFrequency = 240,
             .amplitude = 0.25f,
             .envelope = slow,
             .vibratoHz = 4,
             .vibratoDepth = 0.01});
    // Follows the same octave fall as the tone above but without its vibrato, so the two drift
    // slightly apart and the sigh sounds less pure.
    AddTone(s, 0.0, 0.95,
            {.frequency = 480,
             .endFrequency = 240,
             .wave = Wave::Triangle,
             .amplitude = 0.08f,
             .envelope = slow});
    AddNoise(s, 0.0, 0.9,
             {.amplitude = 0.06f,
              .lowpassHz = 1500,
              .highpassHz = 300,
              .envelope = {0.15, 0.0, 0.4},
              .seed = 61});
    return s;
}

Sketch MutedBlip() {
    Sketch s(0.12, false);
    AddTone(s, 0.0, 0.1, {.frequency = 520, .amplitude = 0.2f, .envelope = {0.003, 0.025, 0.02}});
    return s;
}

Sketch CatMeow() {
    Sketch s(0.8, false);
    AddTone(s, 0.0, 0.27,
            {.frequency = 520,
             .endFrequency = 760,
             .wave = Wave::Triangle,
             .amplitude = 0.22f,
             .envelope = {0.03, 0.0, 0.05}});
    // Starts at the 760 Hz where the first tone ends and overlaps it by 0.05 s, so rise and fall
    // join into one cry without a gap.
    AddTone(s, 0.22, 0.5,
            {.frequency = 760,
             .endFrequency = 430,
             .wave = Wave::Triangle,
             .amplitude = 0.22f,
             .envelope = {0.04, 0.0, 0.2},
             .vibratoHz = 6,
             .vibratoDepth = 0.01});
    return s;
}

}  // namespace game::clip_recipes
