// The three background tracks, written bar by bar with Song.
#include "Tracks.h"

#include <algorithm>

#include "Song.h"

namespace soundgen {

namespace {

// One bass note within a bar. Steps are sixteenths counted from 0, so a hit whose step and length
// add up to 16 ends on the bar line. The velocity is a factor on the one PlayBass is given.
struct BassHit {
  int step;
  int length;
  int semis;  // above the chord's bass root
  double vel;
};

// A hit sounds for nine tenths of its steps, so one of 4 steps lasts 3.6 and leaves a small gap
// before a note that follows directly. With root 40, semis 12 gives note 52.
void PlayBass(Song& song, int bar, int root, const std::vector<BassHit>& hits, double vel) {
  for (const auto& h : hits) {
    Note n{song.Time(bar, h.step), h.length * song.StepSeconds() * 0.9,
           static_cast<double>(root + h.semis), song.Vel(vel * h.vel)};
    Bass(song.bus(Song::BassBus).buf, kMusicRate, n);
  }
}

// A melody section of 8 bars: a phrase, an answer, the phrase again fitted to its chords,
// and a closing phrase that lands on the root.
struct Section {
  // Two bars each, played in the order a, b, a2, close.
  std::vector<StepNote> a, b, a2, close;
};

// Each rhythm string covers two bars, 32 characters of one step each. The caller's pitch is handed
// by reference from one WriteMelody call to the next, so the order of these calls, and of the
// sections themselves, is part of the tune. The chord list must not be empty, because its size is
// used as a divisor.
Section WriteSection(Song& song, const std::vector<Chord>& bars, const MelodyStyle& style,
                     const std::string& r1, const std::string& r2, const std::string& r3,
                     int& pitch) {
  // Picks the two chords under a phrase and wraps round a short list: with four chords, two(6)
  // takes bars[2] and bars[3]; with eight it takes bars[6] and bars[7].
  auto two = [&](int first) {
    return std::vector<Chord>{bars[first % bars.size()], bars[(first + 1) % bars.size()]};
  };
  Section s;
  s.a = song.WriteMelody(r1, two(0), style, pitch, false);
  s.b = song.WriteMelody(r2, two(2), style, pitch, false);
  // Built from the finished first phrase and the chords of bars 4 and 5, so s.a must exist by now.
  // It does not touch the running pitch.
  s.a2 = Song::Refit(s.a, two(4), style);
  s.close = song.WriteMelody(r3, two(6), style, pitch, true);
  return s;
}

// Covers bars bar to bar + 7. The caller has to start it where the harmony matches the chords the
// section was written for, since nothing here checks that.
void PlaySection(Song& song, int bar, const Section& s, Song::Voice voice, double vel) {
  song.PlayMelody(bar, s.a, voice, Song::LeadBus, vel);
  song.PlayMelody(bar + 2, s.b, voice, Song::LeadBus, vel);
  song.PlayMelody(bar + 4, s.a2, voice, Song::LeadBus, vel);
  song.PlayMelody(bar + 6, s.close, voice, Song::LeadBus, vel);
}

// E dorian funk: electric piano stabs, a busy bass, muted guitar chops and a singing lead.
Stereo GarageGroove() {
  const int bars = 32;
  Song song(98, 0.1, bars, 3.5, 0x6a7a6e);
  // Assigning a Bus replaces all of its members, so the present buffer is passed back in as the
  // first one. Without it the bus would lose the buffer that the voices below write into.
  song.bus(Song::KeysBus) = Bus{song.bus(Song::KeysBus).buf, 0.55f, -0.3f, 0.25f, 0.0f, 0.0};
  song.bus(Song::BassBus) = Bus{song.bus(Song::BassBus).buf, 0.8f, 0.0f, 0.0f, 0.0f, 2500};
  song.bus(Song::LeadBus) = Bus{song.bus(Song::LeadBus).buf, 0.42f, 0.1f, 0.3f, 0.25f, 0.0};
  song.bus(Song::DrumsBus) = Bus{song.bus(Song::DrumsBus).buf, 0.7f, 0.0f, 0.12f, 0.0f, 0.0};
  song.bus(Song::GuitarBus) = Bus{song.bus(Song::GuitarBus).buf, 0.3f, 0.45f, 0.15f, 0.1f, 4500};

  // A chord is a MIDI root and semitone offsets from it: em9 is 40 plus 0, 3, 7, 10 and 14, which
  // is E, G, B, D and F sharp. PlayBass uses the root alone.
  const Chord em9{40, {0, 3, 7, 10, 14}}, a9{45, {0, 4, 7, 10, 14}}, cmaj9{48, {0, 4, 7, 11, 14}},
      bm7{47, {0, 3, 7, 10}}, am9{45, {0, 3, 7, 10, 14}}, d9{38, {0, 4, 7, 10, 14}};
  const std::vector<Chord> verse = {em9, em9, a9, a9, em9, em9, a9, a9};
  const std::vector<Chord> bridge = {cmaj9, bm7, am9, d9, cmaj9, bm7, am9, d9};
  const std::vector<StepNote> comp = {{0, 2, 0}, {3, 1, 0},  {6, 1, 0},
                                      {8, 2, 0}, {11, 1, 0}, {14, 2, 0}};
  // The hits never overlap: each ends at or before the step where the next begins. Offset 7 is the
  // fifth and 12 the octave.
  const std::vector<BassHit> bass = {{0, 3, 0, 1.0},   {3, 1, 12, 0.6}, {4, 2, 0, 0.8},
                                     {6, 1, 7, 0.7},   {8, 2, 0, 0.9},  {10, 1, 10, 0.6},
                                     {11, 1, 12, 0.7}, {14, 2, 7, 0.7}};
  // The scale is given as pitch classes with C as 0. E dorian starts at 4 and wraps past 11 to C
  // sharp (1) and D (2).
  const MelodyStyle style{{4, 6, 7, 9, 11, 1, 2}, 64, 81};
  int pitch = 71;
  Section first =
      WriteSection(song, verse, style, "x-.x..x-x-------x.x.x-x-x-----..",
                   "..x-x-x.x---x-..x---..x.x-x-x---", "x-x-x-.xx-------x-------------..", pitch);
  // The bridge swaps the first two rhythms of the verse and keeps its closing one, so it sounds
  // related. It must be written second, as it carries on from the pitch the first section left.
  Section second =
      WriteSection(song, bridge, style, "..x-x-x.x---x-..x---..x.x-x-x---",
                   "x-.x..x-x-------x.x.x-x-x-----..", "x-x-x-.xx-------x-------------..", pitch);

  for (int bar = 0; bar < bars; ++bar) {
    // These are the eight bars where the second section is played below. Move one and the other
    // has to follow, or the lead will be set against the wrong chords.
    bool inBridge = bar >= 12 && bar < 20;
    // The first section starts at bars 4 and 20, both verse[4]. That still fits the chords it was
    // written on from verse[0], because the verse repeats after four bars.
    const Chord& chord = inBridge ? bridge[(bar - 12) % 8] : verse[bar % 8];
    bool last = bar == bars - 1;
    // The closing bar holds the home chord for all 16 steps and skips the usual patterns.
    if (last) {
      song.Comp(bar, em9, 52, {{0, 16, 0}}, 0.4);
      PlayBass(song, bar, 40, {{0, 12, 0, 1.0}}, 0.8);
      song.Beat(bar, "x...............", "................", "................", "x...............",
                "", 0.8);
      continue;
    }
    song.Comp(bar, chord, 52, comp, bar < 4 ? 0.28 : 0.34);
    PlayBass(song, bar, chord.root, bass, 0.8);
    if (bar >= 4) {
      std::vector<int> top = Voicing(chord, 64);
      // Steps 2, 6, 10 and 14 are the off-beat eighths. Only the two last notes of the voicing are
      // plucked, 4 ms apart: with five notes, k is 3 and 4, giving 12 and 16 ms after the step.
      for (int s : {2, 6, 10, 14}) {
        for (size_t k = top.size() - 2; k < top.size(); ++k)
          Pluck(song.bus(Song::GuitarBus).buf, kMusicRate,
                Note{song.Time(bar, s) + 0.004 * static_cast<double>(k), song.StepSeconds() * 0.5,
                     static_cast<double>(top[k]), song.Vel(0.5)},
                song.noise());
      }
    }
    // The arrangement builds up: keys, bass and hats alone, the kick from bar 2, then snare and
    // guitar from bar 4, where the lead also enters.
    std::string kick = bar < 2 ? "................" : "x.....x...x...o.";
    std::string snare = bar < 4 ? "................" : "....x..o.o..x..o";
    std::string openHat = bar % 4 == 3 ? "..............x." : "................";
    song.Beat(bar, kick, snare, "xoxoxoxoxoxoxox.", openHat, "", 0.8);
  }
  // The three sections fill bars 4 to 27, so the last four bars run without a lead. They must be
  // in the buses before Mixdown.
  PlaySection(song, 4, first, Song::Voice::Lead, 0.55);
  PlaySection(song, 12, second, Song::Voice::Lead, 0.55);
  PlaySection(song, 20, first, Song::Voice::Lead, 0.6);
  return song.Mixdown(0, 0.6);
}

// F major lo-fi: a dusty electric piano, a soft mallet tune, lazy swung drums and record noise.
Stereo LofiBreak() {
  const int bars = 24;
  Song song(76, 0.28, bars, 3.5, 0x10f1);
  song.bus(Song::KeysBus) = Bus{song.bus(Song::KeysBus).buf, 0.6f, -0.25f, 0.35f, 0.1f, 3200};
  song.bus(Song::BassBus) = Bus{song.bus(Song::BassBus).buf, 0.85f, 0.0f, 0.0f, 0.0f, 900};
  song.bus(Song::LeadBus) = Bus{song.bus(Song::LeadBus).buf, 0.38f, 0.2f, 0.35f, 0.3f, 5000};
  song.bus(Song::DrumsBus) = Bus{song.bus(Song::DrumsBus).buf, 0.75f, 0.0f, 0.1f, 0.0f, 6000};
  song.bus(Song::PadBus) = Bus{song.bus(Song::PadBus).buf, 0.25f, -0.1f, 0.5f, 0.0f, 2500};

  // In c13 the offsets 14 and 21 are the ninth and thirteenth, and the fifth is left out. The
  // other chords stack thirds from the root.
  const Chord gm9{43, {0, 3, 7, 10, 14}}, c13{36, {0, 4, 10, 14, 21}}, fmaj9{41, {0, 4, 7, 11, 14}},
      dm9{38, {0, 3, 7, 10, 14}};
  const std::vector<Chord> loop = {gm9, c13, fmaj9, dm9};
  const std::vector<StepNote> comp = {{0, 6, 0}, {7, 3, 0}, {10, 6, 0}};
  const std::vector<BassHit> bass = {
      {0, 6, 0, 1.0}, {8, 3, 0, 0.7}, {11, 1, 7, 0.6}, {14, 2, 12, 0.5}};
  const MelodyStyle style{{5, 7, 9, 10, 0, 2, 4}, 65, 84};
  int pitch = 72;
  Section first =
      WriteSection(song, loop, style, "x--.x-x-x-------..x-x-x-x---x---",
                   "x-x-x---..x-x---x-----x-x-------", "..x-x-x-x---x-x-x---------------", pitch);
  Section second =
      WriteSection(song, loop, style, "x-x-x---..x-x---x-----x-x-------",
                   "x--.x-x-x-------..x-x-x-x---x---", "..x-x-x-x---x-x-x---------------", pitch);
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& chord = loop[bar % 4];
    // Bar 23 would fall on dm9 in the loop, so the ending names fmaj9 and its root 41 outright to
    // finish on the home chord.
    if (bar == bars - 1) {
      song.Comp(bar, fmaj9, 53, {{0, 16, 0}}, 0.42);
      PlayBass(song, bar, 41, {{0, 12, 0, 1.0}}, 0.8);
      song.Beat(bar, "x...............", "................", "", "", "", 0.7);
      continue;
    }
    song.Comp(bar, chord, 53, comp, 0.4);
    if (bar >= 2) PlayBass(song, bar, chord.root, bass, 0.8);
    // The pad sounds only under the second section, bars 12 to 19, one held note per chord tone
    // for the full bar.
    if (bar >= 12 && bar < 20)
      for (int n : Voicing(chord, 60))
        Pad(song.bus(Song::PadBus).buf, kMusicRate,
            Note{song.Time(bar, 0, false), 16 * song.StepSeconds(), static_cast<double>(n), 0.5});
    // Kick and snare play in bars 4 to 20, while the hats run from bar 2 up to the closing bar.
    // Bars 21 and 22 therefore thin out before the end.
    bool drums = bar >= 4 && bar < 21;
    std::string kick = bar % 2 == 0 ? "x.......x.x....." : "x......x..x...o.";
    song.Beat(bar, drums ? kick : "", drums ? "....x.......x..." : "",
              bar >= 2 ? "x.xox.xox.xox.xo" : "", "", drums ? "..........r....." : "", 0.75);
  }
  // Goes into the drums bus, so the noise gets the same mix settings as the drums.
  VinylNoise(song.bus(Song::DrumsBus).buf, kMusicRate, song.noise(), 0.12);
  PlaySection(song, 4, first, Song::Voice::Mallet, 0.5);
  PlaySection(song, 12, second, Song::Voice::Mallet, 0.5);
  return song.Mixdown(7000, 0.7);
}

// D major, bright and easy: picked guitar arpeggios, a whistled tune, brushy drums.
Stereo SunnyTuneUp() {
  const int bars = 36;
  Song song(108, 0.06, bars, 3.5, 0x5a11);
  song.bus(Song::GuitarBus) = Bus{song.bus(Song::GuitarBus).buf, 0.5f, -0.35f, 0.25f, 0.05f, 6000};
  song.bus(Song::BassBus) = Bus{song.bus(Song::BassBus).buf, 0.8f, 0.0f, 0.0f, 0.0f, 1800};
  song.bus(Song::LeadBus) = Bus{song.bus(Song::LeadBus).buf, 0.36f, 0.15f, 0.3f, 0.25f, 0.0};
  song.bus(Song::DrumsBus) = Bus{song.bus(Song::DrumsBus).buf, 0.65f, 0.05f, 0.12f, 0.0f, 0.0};
  song.bus(Song::PadBus) = Bus{song.bus(Song::PadBus).buf, 0.22f, 0.3f, 0.4f, 0.0f, 3000};
  song.bus(Song::KeysBus) = Bus{song.bus(Song::KeysBus).buf, 0.4f, 0.35f, 0.3f, 0.0f, 0.0};

  // a7sus has 5 where a7 has 4: the fourth stands in for the third.
  const Chord dmaj7{38, {0, 4, 7, 11}}, bm7{35, {0, 3, 7, 10}}, em7{40, {0, 3, 7, 10}},
      a7{33, {0, 4, 7, 10}}, gmaj7{43, {0, 4, 7, 11, 14}}, fsm7{42, {0, 3, 7, 10}},
      em9{40, {0, 3, 7, 10, 14}}, a7sus{33, {0, 5, 7, 10}};
  const std::vector<Chord> verse = {dmaj7, bm7, em7, a7};
  const std::vector<Chord> bridge = {gmaj7, fsm7, em9, a7sus};
  const std::vector<BassHit> bass = {
      {0, 4, 0, 1.0}, {6, 2, 7, 0.6}, {8, 4, 0, 0.85}, {12, 2, 12, 0.6}, {14, 2, 7, 0.6}};
  const MelodyStyle style{{2, 4, 6, 7, 9, 11, 1}, 69, 86};
  int pitch = 78;
  Section first =
      WriteSection(song, verse, style, "x-x-x---x-x-x---x-x-x-x-x-------",
                   "....x-x-x-x-x---x---x---x-x-x---", "x-x-x-x-x---x---x---------------", pitch);
  Section second =
      WriteSection(song, bridge, style, "....x-x-x-x-x---x---x---x-x-x---",
                   "x-x-x---x-x-x---x-x-x-x-x-------", "x-x-x-x-x---x---x---------------", pitch);
  for (int bar = 0; bar < bars; ++bar) {
    // The bridge chords come twice, but only bars 12 to 19 carry the second section. Bars 28 to 31
    // have no lead, since the last section ends at bar 27.
    bool inBridge = (bar >= 12 && bar < 20) || (bar >= 28 && bar < 32);
    // Both bridge passages begin on a multiple of 4, so bar % 4 starts them on gmaj7 without
    // subtracting an offset.
    const Chord& chord = inBridge ? bridge[bar % 4] : verse[bar % 4];
    if (bar == bars - 1) {
      // The final chord is spread by note number rather than from low to high: note 57 starts 40
      // ms late (57 % 5 is 2) and note 61 starts 20 ms late. No note waits longer than 80 ms.
      for (int n : Voicing(dmaj7, 57))
        Pluck(song.bus(Song::GuitarBus).buf, kMusicRate,
              Note{song.Time(bar, 0) + 0.02 * (n % 5), 14 * song.StepSeconds(),
                   static_cast<double>(n), 0.5},
              song.noise());
      PlayBass(song, bar, 38, {{0, 12, 0, 1.0}}, 0.8);
      song.Beat(bar, "x...............", "", "", "x...............", "", 0.7);
      continue;
    }
    // Guitar: up and down the chord in eighths.
    std::vector<int> notes = Voicing(chord, 57);
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int k = 0; k < 8; ++k) {
      // The modulo keeps the index in range when a voicing has fewer than four notes. With five,
      // the last is never picked. An empty voicing would divide by zero.
      int n = notes[order[k] % notes.size()];
      // Each note lasts 2.2 steps but the next comes after 2, so the strings ring into each other.
      // Even eighths, on the beat, are played harder.
      Pluck(song.bus(Song::GuitarBus).buf, kMusicRate,
            Note{song.Time(bar, 2 * k), 2.2 * song.StepSeconds(), static_cast<double>(n),
                 song.Vel(k % 2 == 0 ? 0.55 : 0.4)},
            song.noise());
    }
    if (bar >= 2) PlayBass(song, bar, chord.root, bass, 0.8);
    if (inBridge) {
      for (int n : Voicing(chord, 62))
        Pad(song.bus(Song::PadBus).buf, kMusicRate,
            Note{song.Time(bar, 0, false), 16 * song.StepSeconds(), static_cast<double>(n), 0.5});
      song.Comp(bar, chord, 64, {{6, 2, 0}, {14, 2, 0}}, 0.25);
    }
    bool drums = bar >= 4 && bar < 33;
    song.Beat(bar, drums ? "x.......x.x....." : "", drums ? "....o.......o..." : "",
              bar >= 2 ? "x.o.x.o.x.o.x.o." : "", drums && bar % 2 == 1 ? "..............x." : "",
              drums ? ".s.s.s.s.s.s.s.S" : "", 0.75);
  }
  PlaySection(song, 4, first, Song::Voice::Lead, 0.5);
  PlaySection(song, 12, second, Song::Voice::Lead, 0.5);
  PlaySection(song, 20, first, Song::Voice::Lead, 0.55);
  return song.Mixdown(0, 0.55);
}

}  // namespace

// The table is built on the first call and the same one is returned after that. The names become
// file names and are what --only is compared with, and the render functions can be reached only
// through here.
const std::vector<Track>& Tracks() {
  static const std::vector<Track> tracks = {
      {"garage_groove", "E dorian funk at 98 BPM", GarageGroove},
      {"lofi_break", "F major lo-fi at 76 BPM", LofiBreak},
      {"sunny_tune_up", "D major easy groove at 108 BPM", SunnyTuneUp},
  };
  return tracks;
}

}  // namespace soundgen
