/*
 * Turns bars, 16th steps, chords and rhythm strings into notes on separate buses, then mixes these
 * to a finished stereo track. Comp, Beat and PlayMelody get their timing and loudness from Time
 * and Vel and call the instruments; WriteMelody and Refit only produce note lists. One seeded
 * noise_ serves timing, loudness, melody choices and noisy instruments, so adding or reordering
 * calls changes what follows. Mixdown reads the buses as they stand and so comes last.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace soundgen {

namespace {

// The % operator keeps the sign, so negative values need the second wrap: -3 stays -3, then
// becomes 9.
int PitchClass(int midi) {
  return ((midi % 12) + 12) % 12;
}

bool InScale(const MelodyStyle& style, int midi) {
  int pc = PitchClass(midi);
  return std::find(style.scale.begin(), style.scale.end(), pc) != style.scale.end();
}

// Moves `steps` scale degrees up or down from `midi` (snapping onto the scale first).
int ScaleStep(const MelodyStyle& style, int midi, int steps) {
  // Snaps downwards: in C major, 61 with one step up goes to 60 and ends on 62. The scale must
  // hold at least one pitch class from 0 to 11, or the loops never end.
  while (!InScale(style, midi))
    --midi;
  int dir = steps > 0 ? 1 : -1;
  for (int k = 0; k < std::abs(steps); ++k) {
    do {
      midi += dir;
    } while (!InScale(style, midi));
  }
  return midi;
}

// The chord tone in the style's range nearest to `aim`; ties go to the lower note.
int NearestChordTone(const Chord& chord, const MelodyStyle& style, int aim, int avoid) {
  // If no chord tone lies in both the scale and the range, aim comes back unchanged.
  int best = aim;
  int bestDistance = 1000;
  for (int m = style.low; m <= style.high; ++m) {
    if (!IsChordTone(chord, m) || !InScale(style, m)) continue;
    // Repeating avoid costs three extra semitones. For a C major triad with aim 62 and avoid 60,
    // note 60 scores 5 and 64 scores 2, so 64 wins.
    int d = std::abs(m - aim) + (m == avoid ? 3 : 0);
    if (d < bestDistance) best = m, bestDistance = d;
  }
  return best;
}

}  // namespace

std::vector<int> Voicing(const Chord& chord, int low) {
  std::vector<int> notes;
  for (int iv : chord.intervals) {
    int pc = PitchClass(chord.root + iv);
    // Lifts the pitch class to the first match at or above low: with low 55, pitch class 0 lands
    // on 60 and 7 on 55.
    int m = low + PitchClass(pc - low);
    if (iv >= 13) m += 12;  // extensions sit on top
    notes.push_back(m);
  }
  std::sort(notes.begin(), notes.end());
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

bool IsChordTone(const Chord& chord, int midi) {
  for (int iv : chord.intervals)
    if (PitchClass(chord.root + iv) == PitchClass(midi)) return true;
  return false;
}

Song::Song(double bpm, double swing, int bars, double tailSeconds, uint64_t seed)
    : bpm_(bpm), swing_(swing), bars_(bars), tail_(tailSeconds), noise_(seed), buses_(BusCount) {
  // The buses share one length, which Mixdown relies on. Eight bars at 80 bpm with a 4 s tail make
  // 28 s, or 1234800 samples.
  size_t n = static_cast<size_t>((bars * 16 * StepSeconds() + tailSeconds) * kMusicRate);
  for (auto& b : buses_)
    b.buf.assign(n, 0.0f);
}

// At 80 bpm a step is 0.1875 s, so bar 1, step 3 with swing 0.2 falls at 3.5625 + 0.0375 = 3.6 s
// before the random shift.
double Song::Time(int bar, double step, bool human) {
  double whole = std::floor(step);
  double t = (bar * 16 + step) * StepSeconds();
  if (static_cast<int>(whole) % 2 == 1) t += swing_ * StepSeconds();
  if (human) t += noise_.Range(-0.006, 0.006);
  // The random shift could otherwise put the first step before zero.
  return std::max(0.0, t);
}

double Song::Vel(double vel) {
  return std::clamp(vel * noise_.Range(0.88, 1.08), 0.05, 1.0);
}

void Song::Comp(int bar, const Chord& chord, int low, const std::vector<StepNote>& hits,
                double vel) {
  std::vector<int> notes = Voicing(chord, low);
  for (const auto& h : hits) {
    double start = Time(bar, h.step);
    double length = h.length * StepSeconds() * 0.95;
    // Time and velocity are drawn once per chord, so its notes move together; the top note is then
    // played louder than the rest.
    double v = Vel(vel);
    for (size_t k = 0; k < notes.size(); ++k) {
      // A slight roll from the bottom note up, as a player's fingers land.
      Note n{start + 0.006 * static_cast<double>(k), length, static_cast<double>(notes[k]),
             v * (k + 1 == notes.size() ? 0.9 : 0.7)};
      EPiano(buses_[KeysBus].buf, kMusicRate, n);
    }
  }
}

void Song::Beat(int bar, const std::string& kick, const std::string& snare, const std::string& hat,
                const std::string& openHat, const std::string& extra, double vel) {
  Mono& d = buses_[Song::DrumsBus].buf;
  for (int s = 0; s < 16; ++s) {
    // A pattern shorter than 16 characters, or an empty one, is silent from its end on.
    auto at = [&](const std::string& p) { return s < static_cast<int>(p.size()) ? p[s] : '.'; };
    double t = Time(bar, s);
    if (at(kick) == 'x') Kick(d, kMusicRate, t, Vel(vel));
    if (at(kick) == 'o') Kick(d, kMusicRate, t, Vel(vel * 0.6));
    if (at(snare) == 'x') Snare(d, kMusicRate, t, Vel(vel * 0.55), noise_);
    if (at(snare) == 'o') Snare(d, kMusicRate, t, Vel(vel * 0.14), noise_);
    if (at(hat) == 'x') HatClosed(d, kMusicRate, t, Vel(vel * 0.32), noise_);
    if (at(hat) == 'o') HatClosed(d, kMusicRate, t, Vel(vel * 0.16), noise_);
    if (at(openHat) == 'x') HatOpen(d, kMusicRate, t, Vel(vel * 0.22), noise_);
    if (at(extra) == 'r') Rim(d, kMusicRate, t, Vel(vel * 0.3));
    if (at(extra) == 's') Shaker(d, kMusicRate, t, Vel(vel * 0.25), noise_);
    if (at(extra) == 'S') Shaker(d, kMusicRate, t, Vel(vel * 0.45), noise_);
  }
}

std::vector<StepNote> Song::WriteMelody(const std::string& rhythm, const std::vector<Chord>& chords,
                                        const MelodyStyle& style, int& pitch, bool cadence) {
  std::vector<StepNote> out;
  int dir = noise_.Chance(0.5) ? 1 : -1;
  size_t lastOnset = rhythm.find_last_of('x');
  for (size_t s = 0; s < rhythm.size(); ++s) {
    if (rhythm[s] != 'x') continue;
    int len = 1;
    while (s + len < rhythm.size() && rhythm[s + len] == '-')
      ++len;
    // The last chord also serves bars beyond the list. At least one chord is required, as size() -
    // 1 would wrap round on an empty list.
    const Chord& chord = chords[std::min(s / 16, chords.size() - 1)];
    bool strong = s % 8 == 0 || len >= 4;
    int next;
    if (cadence && s == lastOnset) {
      // Reducing the chord to its root makes the phrase close on it, in the octave nearest the
      // previous pitch.
      Chord root{chord.root, {0}};
      next = NearestChordTone(root, style, pitch, -1);
    } else if (strong) {
      next = NearestChordTone(chord, style, pitch + dir * noise_.Int(1, 4), pitch);
    } else {
      next = ScaleStep(style, pitch, dir * (noise_.Chance(0.7) ? 1 : 2));
    }
    // A note outside the range is replaced by one scale step back from the previous pitch, and the
    // line turns round.
    if (next > style.high) next = ScaleStep(style, pitch, -1), dir = -1;
    if (next < style.low) next = ScaleStep(style, pitch, 1), dir = 1;
    if (noise_.Chance(0.25)) dir = -dir;
    pitch = next;
    out.push_back(StepNote{static_cast<int>(s), len, next});
  }
  return out;
}

std::vector<StepNote> Song::Refit(const std::vector<StepNote>& line,
                                  const std::vector<Chord>& chords, const MelodyStyle& style) {
  std::vector<StepNote> out = line;
  for (auto& n : out) {
    const Chord& chord = chords[std::min(static_cast<size_t>(n.step / 16), chords.size() - 1)];
    // This test must match the one in WriteMelody, or the notes refitted would not be those it
    // placed as chord tones.
    bool strong = n.step % 8 == 0 || n.length >= 4;
    if (strong && !IsChordTone(chord, n.midi)) n.midi = NearestChordTone(chord, style, n.midi, -1);
    if (!InScale(style, n.midi)) n.midi = ScaleStep(style, n.midi, 1);
  }
  return out;
}

void Song::PlayMelody(int bar, const std::vector<StepNote>& line, Voice voice, BusId id,
                      double vel) {
  for (const auto& sn : line) {
    // Steps may run past the first bar: step 20 plays at step 4 of the next one.
    Note n{Time(bar + sn.step / 16, sn.step % 16), sn.length * StepSeconds() * 0.9,
           static_cast<double>(sn.midi), Vel(vel)};
    Mono& b = buses_[id].buf;
    switch (voice) {
      case Voice::Lead:
        soundgen::Lead(b, kMusicRate, n, noise_);
        break;
      case Voice::Mallet:
        Mallet(b, kMusicRate, n);
        break;
      case Voice::EPiano:
        EPiano(b, kMusicRate, n);
        break;
      case Voice::Pluck:
        Pluck(b, kMusicRate, n, noise_);
        break;
    }
  }
}

Stereo Song::Mixdown(double masterLowPass, double reverbSize) {
  const double rate = kMusicRate;
  size_t n = buses_[0].buf.size();
  Stereo out;
  out.Resize(n);
  Mono reverbIn(n, 0.0f), delayIn(n, 0.0f);
  for (auto& b : buses_) {
    Biquad lp(Biquad::Type::LowPass, b.lowPass > 0 ? b.lowPass : 20000, 0.707, rate);
    // Equal-power panning scaled so that the centre gives 1 on both sides; hard left gives 1.414
    // and 0.
    double theta = (b.pan + 1.0) * kPi / 4.0;
    float gl = static_cast<float>(std::cos(theta) * std::sqrt(2.0)) * b.gain;
    float gr = static_cast<float>(std::sin(theta) * std::sqrt(2.0)) * b.gain;
    for (size_t i = 0; i < n; ++i) {
      float x = b.lowPass > 0 ? lp.Process(b.buf[i]) : b.buf[i];
      out.left[i] += gl * x;
      out.right[i] += gr * x;
      reverbIn[i] += b.reverb * b.gain * x;
      delayIn[i] += b.delay * b.gain * x;
    }
  }
  // A ping-pong echo on the dotted eighth, darkened on each repeat.
  size_t echo = static_cast<size_t>(3 * StepSeconds() * rate);
  DelayLine dl(echo + 4), dr(echo + 4);
  OnePoleLowPass darkL, darkR;
  Reverb reverb(rate, reverbSize, 0.45);
  for (size_t i = 0; i < n; ++i) {
    float l = dl.Read(static_cast<double>(echo));
    float r = dr.Read(static_cast<double>(echo));
    // The send enters only the left line and the lines feed each other at 0.4, so before darkening
    // the repeats go left at 1, right at 0.4, left at 0.16.
    dl.Write(static_cast<float>(darkL.Process(delayIn[i] + 0.4 * r, 3500, rate)));
    dr.Write(static_cast<float>(darkR.Process(0.4 * l, 3500, rate)));
    float wl = 0, wr = 0;
    reverb.Process(reverbIn[i] + 0.3f * (l + r), wl, wr);
    out.left[i] += l * 0.6f + wl;
    out.right[i] += r * 0.6f + wr;
  }
  // Master: clean lows, optional dusty top, level to a steady loudness, gentle limiting.
  for (Mono* ch : {&out.left, &out.right}) {
    RemoveDc(*ch, rate);
    if (masterLowPass > 0) {
      Biquad lp(Biquad::Type::LowPass, masterLowPass, 0.707, rate);
      for (auto& s : *ch)
        s = lp.Process(s);
    }
  }
  // Averages the power of both channels to get one gain, which keeps the stereo balance. A silent
  // mix gets gain 1, avoiding a division by zero.
  double rms = std::sqrt(0.5 * (Rms(out.left) * Rms(out.left) + Rms(out.right) * Rms(out.right)));
  float gain = rms > 0 ? static_cast<float>(DbToGain(-16.0) / rms) : 1.0f;
  for (Mono* ch : {&out.left, &out.right})
    for (auto& s : *ch)
      s = SoftClip(s * gain);
  float peak = std::max(Peak(out.left), Peak(out.right));
  float ceiling = static_cast<float>(DbToGain(-1.0));
  for (Mono* ch : {&out.left, &out.right}) {
    if (peak > ceiling) Scale(*ch, ceiling / peak);
    FadeIn(*ch, static_cast<size_t>(0.03 * rate));
    // The fade begins one second before the tail does.
    FadeOut(*ch, static_cast<size_t>((tail_ + 1.0) * rate));
  }
  return out;
}

}  // namespace soundgen
