/*
 * Turns lists of notes, timed in beats, into two looping pieces. Each piece creates a Band with
 * its tempo and length, has it add melody, bells, bass and percussion to one shared sketch, and
 * takes the result with Finish. Layers are added on top of what is there, so a part is placed by
 * its beat and not by the order of the calls; only Finish has to come last.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "game/Audio/ClipRecipes.h"

// The stall's two music loops, written as small scores on a pentatonic scale and played by
// plucked strings, soft bells and light percussion. Both are loop sketches, so the last
// notes ring on into the first bar and the loop has no seam.
namespace game::clip_recipes {

using namespace engine::synth;

namespace {

// Times are in beats, counted from 0 at the start of the loop, so a score keeps its shape when the
// tempo changes.
struct Note {
    double beat;
    int midi;
    double beats;
};

class Band {
  public:
    // The loop length follows from the tempo: 96 BPM gives 0.625 s a beat, and 16 beats give 10 s.
    // The beat count must match the score, or the loop would end early or with a gap.
    Band(double bpm, int beats) : beat_(60.0 / bpm), sketch_(beats * beat_, true) {}

    // Strings ring 0.7 s past the written length, up to 1.6 s: at 96 BPM one beat rings 1.325 s,
    // while two beats would give 1.95 s and are capped. Seeds count up from 101, so repeated
    // pitches are not identical plucks.
    void Melody(const std::vector<Note>& notes, float amplitude, float brightness) {
        std::uint32_t seed = 100;
        for (const Note& n : notes)
            AddPluck(sketch_, At(n.beat),
                     {.frequency = MidiToHz(n.midi),
                      .amplitude = amplitude,
                      .ring = std::min(1.6, n.beats * beat_ + 0.7),
                      .brightness = brightness,
                      .seed = ++seed});
    }
    // Bells repeat the same few pitches and lengths, so each is drawn once and stamped.
    void Bells(const std::vector<Note>& notes, float amplitude, int octaveUp) {
        std::map<std::pair<int, double>, Sketch> drawn;
        for (const Note& n : notes) {
            const int midi = n.midi + 12 * octaveUp;
            const double ring = std::min(1.2, n.beats * beat_ + 0.5);
            // Builds an empty sketch as long as the ring only when this pitch and ring are new;
            // fresh then tells that the bell still has to be drawn. Comparing ring as a double
            // works because equal note lengths go through the same arithmetic. Amplitude needs no
            // place in the key, as it is fixed for the whole call.
            auto [it, fresh] = drawn.try_emplace({midi, ring}, ring, false);
            if (fresh)
                AddBell(it->second, 0.0,
                        {.frequency = MidiToHz(midi), .amplitude = amplitude, .ring = ring});
            AddSketch(sketch_, At(n.beat), it->second);
        }
    }
    // Unlike the melody, the ring has no cap, so long notes sustain in full: two beats at 96 BPM
    // ring 1.55 s. Seeds start at 301, clear of the melody's.
    void Bass(const std::vector<Note>& notes, float amplitude) {
        std::uint32_t seed = 300;
        for (const Note& n : notes)
            AddPluck(sketch_, At(n.beat),
                     {.frequency = MidiToHz(n.midi),
                      .amplitude = amplitude,
                      .ring = n.beats * beat_ + 0.3,
                      .brightness = 0.25f,
                      .seed = ++seed});
    }
    void Kick(double beat, float amplitude) {
        AddTone(sketch_, At(beat), 0.2,
                {.frequency = 100,
                 .endFrequency = 45,
                 .amplitude = amplitude,
                 .envelope = {0.002, 0.08, 0.03}});
    }
    void Woodblock(double beat) {
        AddTone(sketch_, At(beat), 0.06,
                {.frequency = 1150,
                 .endFrequency = 950,
                 .amplitude = 0.12f,
                 .envelope = {0.001, 0.02, 0.01}});
        // The percussion noises use fixed seeds, one per instrument, so every stroke of an
        // instrument has the same grain.
        AddNoise(sketch_, At(beat), 0.02,
                 {.amplitude = 0.06f,
                  .lowpassHz = 6000,
                  .highpassHz = 1500,
                  .envelope = {0.0005, 0.006, 0.005},
                  .seed = 401});
    }
    void Shaker(double beat, float amplitude) {
        AddNoise(sketch_, At(beat), 0.05,
                 {.amplitude = amplitude,
                  .lowpassHz = 12000,
                  .highpassHz = 5000,
                  .envelope = {0.004, 0.015, 0.01},
                  .seed = 402});
    }
    void Clap(double beat) {
        AddNoise(sketch_, At(beat), 0.15,
                 {.amplitude = 0.12f,
                  .lowpassHz = 8000,
                  .highpassHz = 1200,
                  .envelope = {0.001, 0.05, 0.02},
                  .seed = 403});
    }
    void Cymbal(double beat) {
        // A low bell of about 196 Hz gives the body and rings on for 0.8 s after the noise has
        // ended.
        AddBell(sketch_, At(beat), {.frequency = MidiToHz(55), .amplitude = 0.1f, .ring = 2.0});
        AddNoise(sketch_, At(beat), 1.2,
                 {.amplitude = 0.05f,
                  .lowpassHz = 12000,
                  .highpassHz = 4000,
                  .envelope = {0.002, 0.5, 0.2},
                  .seed = 404});
    }
    // Moves the sketch out, so the Band must not be played or finished again afterwards.
    Sketch Finish() { return std::move(sketch_); }

  private:
    double At(double beat) const { return beat * beat_; }
    // Must stay declared before sketch_: members are initialised in declaration order, and the
    // sketch's length is computed from beat_.
    double beat_;
    Sketch sketch_;
};

}  // namespace

// Everyday: an easy stroll through a night market in D pentatonic, 4 bars at 96 BPM (10 s).
Sketch StreetMarketMusic() {
    // Four bars of four beats. The last melody note starts at beat 14, or 8.75 s, and rings 1.6 s,
    // so its final 0.35 s sounds over the start of the loop.
    Band band(96.0, 16);
    band.Melody({{0, 69, 1},     {1, 71, .5}, {1.5, 69, .5}, {2, 66, 1},     {3, 64, .5},
                 {3.5, 62, .5},  {4, 64, 1},  {5, 66, 1},    {6, 69, 1.5},   {7.5, 66, .5},
                 {8, 74, 1},     {9, 71, .5}, {9.5, 69, .5}, {10, 71, 1},    {11, 69, .5},
                 {11.5, 66, .5}, {12, 64, 1}, {13, 66, .5},  {13.5, 64, .5}, {14, 62, 2}},
                0.28f, 0.7f);
    band.Bells({{0, 74, 2},
                {2.5, 69, 1.5},
                {4, 69, 2},
                {6.5, 64, 1.5},
                {8, 71, 2},
                {10.5, 66, 1.5},
                {12, 69, 2},
                {14.5, 62, 1.5}},
               0.08f, 1);
    band.Bass({{0, 50, 2},
               {2, 45, 2},
               {4, 45, 2},
               {6, 52, 2},
               {8, 47, 2},
               {10, 54, 2},
               {12, 45, 2},
               {14, 50, 2}},
              0.3f);
    for (int bar = 0; bar < 4; ++bar) {
        // First beat of the bar: bar 2 starts at beat 8, with the kick there, woodblocks on 9 and
        // 11, and shakers halfway between the beats from 8.5 to 11.5.
        const double b = 4.0 * bar;
        band.Kick(b, 0.3f);
        band.Woodblock(b + 1);
        band.Woodblock(b + 3);
        for (double off = 0.5; off < 4.0; off += 1.0)
            band.Shaker(b + off, 0.04f);
    }
    return band.Finish();
}

// Holiday: brighter and busier in G pentatonic, 8 bars at 128 BPM (15 s), the melody
// doubled by bells, a clap on the backbeat and a cymbal to open each half.
Sketch HolidayMusic() {
    Band band(128.0, 32);
    // One list for both strings and bells, so the doubling cannot drift apart; the bells play it
    // an octave higher.
    const std::vector<Note> melody{
        {0, 74, .5},  {.5, 76, .5},   {1, 79, 1},     {2, 76, .5},   {2.5, 74, .5},  {3, 71, 1},
        {4, 74, .5},  {4.5, 71, .5},  {5, 69, .5},    {5.5, 67, .5}, {6, 69, 1},     {7, 71, 1},
        {8, 74, .5},  {8.5, 76, .5},  {9, 79, 1},     {10, 81, .5},  {10.5, 79, .5}, {11, 76, 1},
        {12, 74, 1},  {13, 76, .5},   {13.5, 74, .5}, {14, 71, 2},   {16, 67, .5},   {16.5, 69, .5},
        {17, 71, 1},  {18, 74, .5},   {18.5, 71, .5}, {19, 69, 1},   {20, 71, .5},   {20.5, 74, .5},
        {21, 76, 1},  {22, 74, .5},   {22.5, 76, .5}, {23, 79, 1},   {24, 81, .5},   {24.5, 79, .5},
        {25, 76, .5}, {25.5, 74, .5}, {26, 76, 1},    {27, 74, .5},  {27.5, 71, .5}, {28, 69, 1},
        {29, 71, .5}, {29.5, 69, .5}, {30, 67, 2}};
    band.Melody(melody, 0.26f, 0.85f);
    band.Bells(melody, 0.05f, 1);
    // One bass root per bar, so the array needs as many entries as the loop below has bars.
    const int roots[] = {43, 40, 43, 38, 40, 36, 38, 43};
    std::vector<Note> bass;
    std::vector<Note> chords;
    for (int bar = 0; bar < 8; ++bar) {
        const double b = 4.0 * bar;
        bass.push_back({b, roots[bar], 1.5});
        bass.push_back({b + 2, roots[bar], 1.5});
        // The fifth above the root on the last half beat leads into the next bar. Bar 0, with root
        // 43, plays 43 on beats 0 and 2, then 50 on 3.5.
        bass.push_back({b + 3.5, roots[bar] + 7, .5});
        // Two octaves above the root, then the fifth above that (24 + 7 = 31): bar 0 gives 67 and
        // 74. The octaves are already included, hence the 0 passed to Bells later.
        chords.push_back({b, roots[bar] + 24, 2});
        chords.push_back({b + 2, roots[bar] + 31, 2});
        band.Kick(b, 0.32f);
        band.Kick(b + 2, 0.28f);
        // True for bars 3 and 7: an extra kick at beats 15.5 and 31.5 leads into the cymbal at 16
        // and the one at the loop's start.
        if (bar % 4 == 3) band.Kick(b + 3.5, 0.22f);
        band.Clap(b + 1);
        band.Clap(b + 3);
        // Steps of 0.5 are exact in binary, so the comparison with floor reliably finds the whole
        // beats. Those get the softer shake, and the off-beats the louder one.
        for (double eighth = 0.0; eighth < 4.0; eighth += 0.5)
            band.Shaker(b + eighth, eighth == std::floor(eighth) ? 0.025f : 0.04f);
    }
    band.Bass(bass, 0.3f);
    band.Bells(chords, 0.05f, 0);
    band.Cymbal(0);
    band.Cymbal(16);
    return band.Finish();
}

}  // namespace game::clip_recipes
