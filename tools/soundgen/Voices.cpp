/*
 * Adds short sounds to a Canvas from a start time in seconds. The generators turn start and tail
 * into sample indexes through Canvas::Index, then compute envelope and wave per sample and sum
 * them onto what is there, so sounds may overlap. Random draws come from the canvas's single noise
 * source, so reordering calls changes later draws. FiringPulse instead returns one sample, for
 * EngineFiring to add.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Canvas::Canvas(double seconds, double sampleRate, uint64_t seed)
    : rate(sampleRate), buf(static_cast<size_t>(seconds * sampleRate), 0.0f), noise(seed) {}

// Clamps to 0 and to the buffer size, so loops bounded by it stay inside the buffer and a sound
// starting past the end adds nothing.
size_t Canvas::Index(double t) const {
  if (t <= 0) return 0;
  return std::min(buf.size(), static_cast<size_t>(t * rate));
}

namespace {
// The end of a decaying sound: where exp(-t / tau) has dropped below -80 dB.
double Tail(double tau) {
  // exp(-9.3) is about 0.00009, just under the 0.0001 that is -80 dB.
  return tau * 9.3;
}
}  // namespace

void MetalHit(Canvas& c, double t0, double hz, std::initializer_list<Partial> partials,
              double gain) {
  double longest = 0;
  for (const auto& p : partials)
    longest = std::max(longest, p.tau);
  size_t end = c.Index(t0 + Tail(longest) + 0.002);
  for (const auto& p : partials) {
    double f = hz * p.ratio;
    // Partials close to half the sample rate are dropped, as beyond it they would alias. At 44100
    // Hz the limit is 19845 Hz.
    if (f > c.rate * 0.45) continue;
    double phase = c.noise.Range(0.0, kTau);
    for (size_t i = c.Index(t0); i < end; ++i) {
      double t = c.Time(i) - t0;
      double env = Perc(t, 0.0006, p.tau);
      c.buf[i] += static_cast<float>(gain * p.amp * env * std::sin(phase + kTau * f * t));
    }
  }
}

void Thump(Canvas& c, double t0, double fromHz, double toHz, double tau, double gain) {
  double phase = 0.0;
  for (size_t i = c.Index(t0); i < c.Index(t0 + Tail(tau)); ++i) {
    double t = c.Time(i) - t0;
    double hz = toHz + (fromHz - toHz) * std::exp(-t / (tau * 0.35));
    // The pitch changes per sample, so the phase is summed; sin(kTau * hz * t) would bend it
    // wrongly.
    phase += kTau * hz / c.rate;
    c.buf[i] += static_cast<float>(gain * Perc(t, 0.0015, tau) * std::sin(phase));
  }
}

void NoiseBurst(Canvas& c, double t0, double hz, double q, double tau, double gain) {
  Biquad bp(Biquad::Type::BandPass, hz, q, c.rate);
  for (size_t i = c.Index(t0); i < c.Index(t0 + Tail(tau) + 0.01); ++i) {
    double t = c.Time(i) - t0;
    float x = static_cast<float>(c.noise.White() * Perc(t, 0.0004, tau));
    c.buf[i] += static_cast<float>(gain) * bp.Process(x);
  }
}

void FmBell(Canvas& c, double t0, double hz, double ratio, double index, double tau, double gain) {
  for (size_t i = c.Index(t0); i < c.Index(t0 + Tail(tau)); ++i) {
    double t = c.Time(i) - t0;
    double env = Perc(t, 0.002, tau);
    // Fades faster than the loudness, so the bell starts bright and ends nearly as a pure sine.
    double modEnv = std::exp(-t / (tau * 0.4));
    double mod = index * modEnv * std::sin(kTau * hz * ratio * t);
    c.buf[i] += static_cast<float>(gain * env * std::sin(kTau * hz * t + mod));
  }
}

void Brass(Canvas& c, double t0, double hz, double length, double gain) {
  Osc a, b(0.33), d(0.71);
  Svf filter;
  const double release = 0.25;
  for (size_t i = c.Index(t0); i < c.Index(t0 + length + Tail(release)); ++i) {
    double t = c.Time(i) - t0;
    double vib = 1.0 + 0.004 * SmoothRise(t, 0.25, 0.3) * std::sin(kTau * 5.2 * t);
    double f = hz * vib * (1.0 - 0.02 * std::exp(-t / 0.03));  // a little scoop into the note
    double raw = a.Saw(f, c.rate) + b.Saw(f * 1.004, c.rate) + 0.25 * d.Saw(f * 0.5, c.rate);
    double env = Adsr(t, length, 0.025, 0.2, 0.75, release);
    double cutoff = hz * (1.5 + 4.0 * Perc(t, 0.04, 0.25)) + 300.0;
    double y = filter.Process(raw, cutoff, 0.9, c.rate).low;
    c.buf[i] += static_cast<float>(gain * 0.35 * env * y);
  }
}

double FiringPulse(double age, double body, Noise& noise) {
  // By 40 ms the envelope is down to about 0.002, so the cut is hardly audible.
  if (age > 0.04) return 0.0;
  double env = std::exp(-age / 0.0065);
  return env * (0.8 * std::sin(kTau * body * age) + 0.45 * noise.White());
}

}  // namespace soundgen
