#pragma once
// A song under construction: tempo and swing, humanised timing, mixer buses, chords and a
// melody writer. The tracks in Tracks.cpp are written with it.
#include <cstdint>
#include <string>
#include <vector>

#include "Instruments.h"
#include "Synth.h"

namespace soundgen {

constexpr int kMusicRate = 44100;

struct Chord {
  int root;                    // MIDI note of the root (any octave)
  std::vector<int> intervals;  // semitones above the root, e.g. {0, 3, 7, 10, 14}
};

// The chord's notes as a close voicing with every note in [low, low + 12), plus the added
// tones (ninths and above) kept over the rest.
std::vector<int> Voicing(const Chord& chord, int low);
bool IsChordTone(const Chord& chord, int midi);

struct Bus {
  Mono buf;
  float gain = 1.0f;
  float pan = 0.0f;      // -1 left .. 1 right
  float reverb = 0.0f;   // send level
  float delay = 0.0f;    // send level
  double lowPass = 0.0;  // Hz; 0 for none
};

// One note of a melody in 16th steps, relative to a phrase's start.
struct StepNote {
  int step;
  int length;
  int midi;
};

struct MelodyStyle {
  std::vector<int> scale;  // pitch classes 0..11
  int low;
  int high;
};

class Song {
 public:
  enum BusId { KeysBus, BassBus, LeadBus, DrumsBus, PadBus, GuitarBus, BusCount };

  Song(double bpm, double swing, int bars, double tailSeconds, uint64_t seed);

  // Seconds at a bar and a 16th step in it, with swing on the off 16ths and (when `human`)
  // a few milliseconds of random push and drag.
  double Time(int bar, double step, bool human = true);
  double StepSeconds() const { return 15.0 / bpm_; }
  int Bars() const { return bars_; }

  Bus& bus(BusId id) { return buses_[id]; }
  Noise& noise() { return noise_; }
  // A velocity around `vel`, varied a little.
  double Vel(double vel);

  // Plays `chord` on the keys bus at the given steps of a bar.
  void Comp(int bar, const Chord& chord, int low, const std::vector<StepNote>& hits, double vel);
  // Drum pattern of one bar, 16 characters per voice: 'x' accent, 'o' soft, '.' silence.
  void Beat(int bar, const std::string& kick, const std::string& snare, const std::string& hat,
            const std::string& openHat, const std::string& extra, double vel);

  // Writes a melody over the rhythm ('x' a new note, '-' holds it, '.' rest; 16th steps),
  // choosing chord tones on strong steps and scale steps between. `chordAt` gives the chord
  // for each bar of the phrase. `pitch` carries the line on from phrase to phrase.
  std::vector<StepNote> WriteMelody(const std::string& rhythm, const std::vector<Chord>& chords,
                                    const MelodyStyle& style, int& pitch, bool cadence);
  // The same line fitted to other chords: strong notes move to the nearest chord tone.
  static std::vector<StepNote> Refit(const std::vector<StepNote>& line,
                                     const std::vector<Chord>& chords, const MelodyStyle& style);
  // Plays a melody starting at `bar` with the given instrument.
  enum class Voice { Lead, Mallet, EPiano, Pluck };
  void PlayMelody(int bar, const std::vector<StepNote>& line, Voice voice, BusId id, double vel);

  // Mixes the buses to stereo with reverb and delay, levels it and fades the ends.
  Stereo Mixdown(double masterLowPass, double reverbSize);

 private:
  double bpm_;
  double swing_;
  int bars_;
  double tail_;
  Noise noise_;
  std::vector<Bus> buses_;
};

}  // namespace soundgen
