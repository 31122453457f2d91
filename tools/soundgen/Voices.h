#pragma once
// Small sound-making gestures shared by the effects: metal hits, thumps, noise bursts, bells,
// engine firing pulses. Each adds into a buffer at a start time.
#include <cstdint>
#include <initializer_list>

#include "Synth.h"

namespace soundgen {

// A buffer under construction at a fixed rate, with its own noise source.
struct Canvas {
  Canvas(double seconds, double sampleRate, uint64_t seed);
  size_t Index(double t) const;
  double Time(size_t i) const { return static_cast<double>(i) / rate; }
  size_t Size() const { return buf.size(); }

  double rate;
  Mono buf;
  Noise noise;
};

struct Partial {
  double ratio;
  double amp;
  double tau;
};

// Inharmonic struck metal: decaying sines at hz × ratio.
void MetalHit(Canvas& c, double t0, double hz, std::initializer_list<Partial> partials,
              double gain);
// Sine whose pitch falls exponentially from `fromHz` to `toHz` (kick-like body).
void Thump(Canvas& c, double t0, double fromHz, double toHz, double tau, double gain);
// A burst of band-passed noise with an exponential decay.
void NoiseBurst(Canvas& c, double t0, double hz, double q, double tau, double gain);
// Two-operator FM bell/mallet: the modulation index decays with the note.
void FmBell(Canvas& c, double t0, double hz, double ratio, double index, double tau, double gain);
// Brass-like voice: detuned saws through an enveloped low-pass, with delayed vibrato.
void Brass(Canvas& c, double t0, double hz, double length, double gain);

// Engine sound from a firing rate that may change over time (Hz as a function of seconds).
// Fills [t0, t1) of the canvas; `rateAt` returns 0 while the engine is not firing.
template <class RateFn>
void EngineFiring(Canvas& c, double t0, double t1, RateFn rateAt, double gain);

// The shape of one firing pulse, `age` seconds after ignition.
double FiringPulse(double age, double body, Noise& noise);

template <class RateFn>
void EngineFiring(Canvas& c, double t0, double t1, RateFn rateAt, double gain) {
  double phase = 0.0;
  double lastFire = -1.0;
  double strength = 1.0;
  int cylinder = 0;
  const double imbalance[4] = {1.0, 0.86, 0.95, 0.8};
  for (size_t i = c.Index(t0); i < c.Index(t1); ++i) {
    double t = c.Time(i);
    double hz = rateAt(t);
    phase += hz / c.rate;
    if (phase >= 1.0) {
      phase -= 1.0;
      lastFire = t;
      cylinder = (cylinder + 1) % 4;
      strength = imbalance[cylinder] * c.noise.Range(0.85, 1.1);
    }
    if (lastFire < 0) continue;
    double body = 70.0 + hz * 1.6;
    c.buf[i] += static_cast<float>(gain * strength * FiringPulse(t - lastFire, body, c.noise));
  }
}

}  // namespace soundgen
