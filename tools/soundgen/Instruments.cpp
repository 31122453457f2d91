/*
 * Renders single notes and drum hits by adding samples to what a mono bus already holds, so notes
 * may overlap. Each voice takes its sample range from SpanOf, turns the sample index back into
 * seconds since the note began, and multiplies oscillators or noise by an envelope. Oscillator and
 * filter state is local to the call, so a note never continues an earlier one; the bus and the
 * Noise generator belong to the caller. VinylNoise instead covers the whole bus.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

namespace {

struct Span {
  size_t begin;
  size_t end;
};

// Converts seconds to a half-open sample range cut to the bus, so callers can index without
// checks. At 44100 Hz, start 0.5 and 1 second give 22050 to 66150; a note past the end gives an
// empty range.
Span SpanOf(const Mono& bus, double rate, double start, double seconds) {
  size_t b = static_cast<size_t>(std::max(0.0, start) * rate);
  size_t e = static_cast<size_t>(std::max(0.0, start + seconds) * rate);
  return {std::min(b, bus.size()), std::min(e, bus.size())};
}

}  // namespace

void EPiano(Mono& bus, double rate, const Note& n) {
  double hz = NoteHz(n.midi);
  const double release = 0.35;
  // Lower notes ring longer; louder notes are brighter.
  double tau = 1.2 * std::clamp(std::pow(2.0, (60.0 - n.midi) / 24.0), 0.5, 2.0);
  double bright = 0.6 + 1.4 * n.vel;
  // Six release constants bring the tail down to e^-6, about 0.25% of its level, so cutting it off
  // there is hardly audible.
  Span s = SpanOf(bus, rate, n.start, n.length + release * 6);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - n.start;
    // Sustain is 0, so a held note dies away by itself. tau is 1.2 s at midi 60, 2.4 s at 36 and
    // below, and 0.6 s at 84 and above.
    double env = Adsr(t, n.length, 0.003, tau, 0.0, release);
    double bodyMod = bright * std::exp(-t / 0.4) * std::sin(kTau * hz * t);
    double body = std::sin(kTau * hz * t + bodyMod);
    double tine =
        std::exp(-t / 0.05) * std::sin(kTau * hz * 7.0 * t + 0.8 * std::sin(kTau * hz * t));
    // Adding n.start ties the tremolo to song time, so notes that begin apart still swell
    // together.
    double trem = 1.0 + 0.08 * std::sin(kTau * 4.5 * (t + n.start));
    bus[i] += static_cast<float>(n.vel * env * trem * (0.8 * body + 0.18 * bright * tine));
  }
}

// Fills a delay line about one period long with noise and plays it in a loop. Each pass averages
// neighbouring samples, so the high partials die first.
void Pluck(Mono& bus, double rate, const Note& n, Noise& noise) {
  double hz = NoteHz(n.midi);
  double period = rate / hz;
  size_t len = std::max<size_t>(2, static_cast<size_t>(period));
  double frac = period - static_cast<double>(len);
  std::vector<float> line(len + 1);
  // A softened noise burst as the pluck.
  float prev = 0.0f;
  for (auto& v : line) {
    float w = static_cast<float>(noise.White());
    v = 0.5f * (w + prev);
    prev = w;
  }
  const double release = 0.08;
  Span s = SpanOf(bus, rate, n.start, n.length + release * 6);
  size_t pos = 0;
  // 0.5 weighs two samples equally and dulls the most. A velocity of 1 gives 0.47, so loud notes
  // keep slightly more treble.
  double damp = 0.5 - 0.03 * n.vel;
  float last = 0.0f;
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - n.start;
    size_t next = (pos + 1) % line.size();
    float out = static_cast<float>(line[pos] * (1.0 - frac) + line[next] * frac);
    float filtered = static_cast<float>(0.996 * (damp * out + (1.0 - damp) * last));
    last = out;
    // The old sample is already in out, so its slot can take the filtered value for the next pass.
    line[pos] = filtered;
    pos = next;
    double env = t < n.length ? 1.0 : std::exp(-(t - n.length) / release);
    bus[i] += static_cast<float>(n.vel * env) * out;
  }
}

void Bass(Mono& bus, double rate, const Note& n) {
  double hz = NoteHz(n.midi);
  const double release = 0.06;
  Osc saw;
  Svf filter;
  Span s = SpanOf(bus, rate, n.start, n.length + release * 6);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - n.start;
    double env = Adsr(t, n.length, 0.005, 0.5, 0.6, release);
    double body = std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * 2.0 * hz * t);
    // The filter closes with an 80 ms constant: at 55 Hz and vel 1 the cutoff falls from 440 Hz
    // towards 110 Hz.
    double cutoff = hz * (2.0 + 6.0 * n.vel * std::exp(-t / 0.08));
    double edge = filter.Process(saw.Saw(hz, rate), cutoff, 0.8, rate).low;
    bus[i] += static_cast<float>(n.vel * env * (0.75 * body + 0.35 * edge));
  }
}

void Lead(Mono& bus, double rate, const Note& n, Noise& noise) {
  double hz = NoteHz(n.midi);
  const double release = 0.12;
  Osc tri;
  double phase = 0.0;
  OnePoleLowPass breath;
  Span s = SpanOf(bus, rate, n.start, n.length + release * 6);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - n.start;
    double env = Adsr(t, n.length, 0.03, 0.3, 0.8, release);
    double vib = 1.0 + 0.005 * SmoothRise(t, 0.18, 0.25) * std::sin(kTau * 5.0 * t);
    double f = hz * vib;
    // The frequency changes with each sample, so the phase is summed step by step; sin(kTau * f *
    // t) would bend the pitch further as t grows.
    phase += kTau * f / rate;
    double tone = 0.7 * std::sin(phase) + 0.25 * tri.Triangle(f, rate);
    double air = breath.Process(noise.White(), 2500, rate) * 0.3 * std::exp(-t / 0.1);
    bus[i] += static_cast<float>(n.vel * env * (tone + air));
  }
}

void Mallet(Mono& bus, double rate, const Note& n) {
  double hz = NoteHz(n.midi);
  const double release = 0.2;
  Span s = SpanOf(bus, rate, n.start, n.length + release * 6);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - n.start;
    double env = Adsr(t, n.length, 0.002, 0.7, 0.0, release);
    double mod = 1.3 * std::exp(-t / 0.06) * std::sin(kTau * hz * 4.0 * t);
    double tone = std::sin(kTau * hz * t + mod) + 0.15 * std::sin(kTau * hz * 2.0 * t);
    bus[i] += static_cast<float>(n.vel * env * tone);
  }
}

void Pad(Mono& bus, double rate, const Note& n) {
  double hz = NoteHz(n.midi);
  const double release = 0.8;
  Osc a, b(0.37), c(0.61);
  Svf filter;
  Span s = SpanOf(bus, rate, n.start, n.length + release * 6);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - n.start;
    // The attack lasts 0.6 s. A shorter note releases from the level it has reached, 0.5 for a
    // length of 0.3 s.
    double env = Adsr(t, n.length, 0.6, 1.0, 0.85, release);
    double raw = a.Saw(hz * 0.997, rate) + b.Saw(hz * 1.003, rate) + 0.5 * c.Saw(hz * 2.0, rate);
    // One sweep takes about 6.7 s and follows song time, so successive chords share the movement.
    // At 220 Hz the cutoff moves between 684 and 1284 Hz.
    double cutoff = hz * 2.2 + 500.0 + 300.0 * std::sin(kTau * 0.15 * (t + n.start));
    bus[i] += static_cast<float>(n.vel * env * 0.3 * filter.Process(raw, cutoff, 0.7, rate).low);
  }
}

void Kick(Mono& bus, double rate, double t0, double vel) {
  Span s = SpanOf(bus, rate, t0, 0.5);
  double phase = 0.0;
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - t0;
    // The pitch drops from 158 Hz towards 48 Hz with a 25 ms constant.
    double hz = 48.0 + 110.0 * std::exp(-t / 0.025);
    phase += kTau * hz / rate;
    double env = Perc(t, 0.002, 0.14);
    double click = std::exp(-t / 0.002) * 0.3 * std::sin(kTau * 1200.0 * t);
    bus[i] += static_cast<float>(vel * (env * std::sin(phase) + click));
  }
}

void Snare(Mono& bus, double rate, double t0, double vel, Noise& noise) {
  Span s = SpanOf(bus, rate, t0, 0.35);
  Biquad bp(Biquad::Type::BandPass, 2800, 0.6, rate);
  Biquad hp(Biquad::Type::HighPass, 900, 0.7, rate);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - t0;
    double tone =
        Perc(t, 0.001, 0.05) * (std::sin(kTau * 185.0 * t) + 0.5 * std::sin(kTau * 330.0 * t));
    float n = static_cast<float>(noise.White());
    double snap = hp.Process(bp.Process(n)) * Perc(t, 0.001, 0.09) * 1.6;
    bus[i] += static_cast<float>(vel * (0.5 * tone + snap));
  }
}

void Rim(Mono& bus, double rate, double t0, double vel) {
  Span s = SpanOf(bus, rate, t0, 0.12);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - t0;
    double env = Perc(t, 0.0005, 0.012);
    bus[i] += static_cast<float>(vel * env *
                                 (std::sin(kTau * 1700.0 * t) + 0.6 * std::sin(kTau * 820.0 * t)));
  }
}

namespace {
// The closed and open hats differ only in tau, and the range grows with it: 0.234 s for 0.028 and
// 1.37 s for 0.17.
void Hat(Mono& bus, double rate, double t0, double vel, double tau, Noise& noise) {
  Span s = SpanOf(bus, rate, t0, tau * 8 + 0.01);
  Biquad hp(Biquad::Type::HighPass, 7000, 0.7, rate);
  Biquad peak(Biquad::Type::Peak, 10000, 1.0, rate, 4.0);
  // A few square partials give the metallic colour under the noise.
  const double ratios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
  Osc osc[6];
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - t0;
    double metal = 0.0;
    for (int k = 0; k < 6; ++k)
      metal += osc[k].Square(330.0 * ratios[k], rate);
    // The partials start between 330 and 710 Hz, far below the high-pass, so mainly their upper
    // harmonics are heard.
    double x = 0.6 * noise.White() + 0.12 * metal;
    bus[i] += static_cast<float>(vel * Perc(t, 0.0008, tau)) *
              peak.Process(hp.Process(static_cast<float>(x)));
  }
}
}  // namespace

void HatClosed(Mono& bus, double rate, double t0, double vel, Noise& noise) {
  Hat(bus, rate, t0, vel, 0.028, noise);
}

void HatOpen(Mono& bus, double rate, double t0, double vel, Noise& noise) {
  Hat(bus, rate, t0, vel, 0.17, noise);
}

void Shaker(Mono& bus, double rate, double t0, double vel, Noise& noise) {
  Span s = SpanOf(bus, rate, t0, 0.12);
  Biquad bp(Biquad::Type::BandPass, 6000, 0.9, rate);
  for (size_t i = s.begin; i < s.end; ++i) {
    double t = static_cast<double>(i) / rate - t0;
    // A 20 ms rise gives a softer start than the hats have. Both branches meet at 1, so the curve
    // has no jump.
    double env = t < 0.02 ? t / 0.02 : std::exp(-(t - 0.02) / 0.025);
    bus[i] += static_cast<float>(vel * env) * bp.Process(static_cast<float>(noise.White()));
  }
}

void VinylNoise(Mono& bus, double rate, Noise& noise, double level) {
  Biquad hissBand(Biquad::Type::BandPass, 4000, 0.5, rate);
  Biquad crackleTone(Biquad::Type::HighPass, 1500, 0.7, rate);
  double crackle = 0.0;
  for (auto& s : bus) {
    // The chance is taken once per sample, so dividing by rate gives about six crackles a second
    // at any sample rate.
    if (noise.Chance(6.0 / rate)) crackle = noise.Range(0.3, 1.0) * (noise.Chance(0.5) ? 1 : -1);
    float c = crackleTone.Process(static_cast<float>(crackle));
    // Shrinks the crackle to under 0.08 of its size within five samples, which leaves a short
    // tick.
    crackle *= 0.6;
    float hiss = hissBand.Process(static_cast<float>(noise.White()));
    s += static_cast<float>(level) * (0.5f * c + 0.04f * hiss);
  }
}

}  // namespace soundgen
