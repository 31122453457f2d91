// Engine, impact wrench, paint gun and tool recipes.
#include <algorithm>
#include <cmath>

#include "Effects.h"
#include "Voices.h"

namespace soundgen {

namespace {

const double kRate = kEffectRate;

// Shapes raw firing pulses into an exhaust note: body resonance and a soft top end.
void ExhaustTone(Mono& buf, bool wrap) {
  Biquad low(Biquad::Type::LowPass, 900, 0.9, kRate);
  Biquad body(Biquad::Type::Peak, 130, 1.2, kRate, 6.0);
  Biquad rumble(Biquad::Type::LowShelf, 90, 0.7, kRate, 3.0);
  auto run = [&](float x) { return rumble.Process(body.Process(low.Process(x))); };
  if (wrap) {
    // Warm the filters up on one pass so the kept pass continues smoothly across the loop.
    for (float s : buf)
      run(s);
  }
  for (auto& s : buf)
    s = run(s);
}

// The starter motor: a whine that labours at each compression, with heavy "chug"s.
void Cranking(Canvas& c, double t0, double t1, double gain) {
  Osc motor;
  Biquad motorLow(Biquad::Type::LowPass, 1400, 0.8, kRate);
  Biquad chugLow(Biquad::Type::LowPass, 260, 0.9, kRate);
  double phase = 0.0, chugPhase = 0.0;
  for (size_t i = c.Index(t0); i < c.Index(t1); ++i) {
    double t = c.Time(i) - t0;
    double spin = SmoothRise(t, 0.0, 0.08);
    phase += 6.2 / kRate;
    double cyc = 0.5 + 0.5 * std::cos(kTau * phase);
    double load = cyc * cyc * cyc;
    double hz = (150.0 + 40.0 * spin) * (1.0 - 0.18 * load);
    chugPhase += kTau * (48.0 + 12.0 * load) / kRate;
    double whine = motorLow.Process(static_cast<float>(motor.Saw(hz, kRate))) * 0.35;
    double chug = chugLow.Process(static_cast<float>(c.noise.White())) * 2.2 * load +
                  0.5 * load * std::sin(chugPhase);
    double fade = 1.0 - SmoothRise(c.Time(i), t1 - 0.06, 0.06);
    c.buf[i] += static_cast<float>(gain * spin * fade * (whine * (0.6 + 0.4 * load) + chug));
  }
}

// The solenoid closing before the starter turns.
void Solenoid(Canvas& c, double t0) {
  MetalHit(c, t0, 1500, {{1.0, 1.0, 0.02}, {2.3, 0.5, 0.01}}, 0.35);
  NoiseBurst(c, t0, 2500, 1.0, 0.004, 0.6);
}

}  // namespace

Mono RenderEngineStarter() {
  Canvas c(1.3, kRate, 101);
  Solenoid(c, 0.0);
  Cranking(c, 0.04, 1.3, 0.8);
  return c.buf;
}

// A steady idle of exactly 56 firings in 2 s, so the clip loops without a seam. Pulse tails
// past the end wrap round to the start.
Mono RenderEngineRun() {
  const double seconds = 2.0;
  const double firingHz = 28.0;
  Canvas c(seconds, kRate, 111);
  size_t n = c.Size();
  Noise& noise = c.noise;
  const double imbalance[4] = {1.0, 0.86, 0.95, 0.8};
  const int firings = static_cast<int>(std::round(seconds * firingHz));
  for (int k = 0; k < firings; ++k) {
    double start = k / firingHz + noise.Range(-0.0006, 0.0006);
    double strength = imbalance[k % 4] * noise.Range(0.9, 1.08);
    size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
    for (size_t j = 0; j < static_cast<size_t>(0.04 * kRate); ++j) {
      double age = static_cast<double>(j) / kRate;
      c.buf[(first + j) % n] +=
          static_cast<float>(strength * FiringPulse(age, 70.0 + firingHz * 1.6, noise));
    }
    // The valve train's light tick between firings.
    size_t tick = (first + static_cast<size_t>(0.5 / firingHz * kRate)) % n;
    for (size_t j = 0; j < static_cast<size_t>(0.006 * kRate); ++j) {
      double age = static_cast<double>(j) / kRate;
      c.buf[(tick + j) % n] += static_cast<float>(0.05 * std::exp(-age / 0.0008) * noise.White());
    }
  }
  ExhaustTone(c.buf, true);
  return c.buf;
}

// The finished car: a short crank, the engine catches, revs up and settles to idle.
Mono RenderCarEngine() {
  Canvas c(2.3, kRate, 121);
  Solenoid(c, 0.0);
  Cranking(c, 0.03, 0.62, 0.7);
  auto rate = [](double t) {
    if (t < 0.55) return 0.0;
    if (t < 1.0) return 14.0 + 66.0 * SmoothRise(t, 0.55, 0.45);
    return 28.0 + 52.0 * (1.0 - SmoothRise(t, 1.0, 0.8));
  };
  Canvas engine(2.3, kRate, 122);
  EngineFiring(engine, 0.55, 2.3, rate, 1.0);
  ExhaustTone(engine.buf, false);
  // Louder while revving.
  for (size_t i = 0; i < engine.Size(); ++i) {
    double t = engine.Time(i);
    double level = 0.7 + 0.5 * (rate(t) - 28.0) / 52.0;
    c.buf[i] += static_cast<float>(std::max(0.5, level)) * engine.buf[i] * 1.6f;
  }
  FadeOut(c.buf, static_cast<size_t>(0.45 * kRate));
  return c.buf;
}

namespace {

// The air motor of the wrench: a whine plus the hiss of the exhaust air.
void WrenchMotor(Canvas& c, double t0, double spinUp, double hold, double spinDown, double fromHz,
                 double toHz, double gain) {
  Osc motor;
  Biquad low(Biquad::Type::LowPass, 2200, 0.8, kRate);
  Biquad air(Biquad::Type::HighPass, 3000, 0.7, kRate);
  double end = spinUp + hold + spinDown;
  for (size_t i = c.Index(t0); i < c.Index(t0 + end); ++i) {
    double t = c.Time(i) - t0;
    double up = SmoothRise(t, 0.0, spinUp);
    double down = 1.0 - SmoothRise(t, spinUp + hold, spinDown);
    double hz = fromHz + (toHz - fromHz) * up * (0.4 + 0.6 * down);
    double whine = low.Process(static_cast<float>(motor.Saw(hz, kRate)));
    double hiss = air.Process(static_cast<float>(c.noise.White()));
    c.buf[i] += static_cast<float>(gain * up * down * (0.5 * whine + 0.35 * hiss));
  }
}

}  // namespace

// Rapid hammering of the impact mechanism on a bolt.
Mono RenderImpactWrenchHit() {
  Canvas c(0.7, kRate, 131);
  WrenchMotor(c, 0.0, 0.05, 0.42, 0.12, 380, 520, 0.35);
  double t = 0.035;
  int k = 0;
  while (t < 0.46) {
    double gain = (0.55 + 0.3 * t / 0.46) * c.noise.Range(0.85, 1.1);
    MetalHit(c, t, 2250 + c.noise.Range(-60, 60), {{1.0, 1.0, 0.012}, {1.52, 0.6, 0.008}},
             0.4 * gain);
    NoiseBurst(c, t, 1500, 0.9, 0.004, 0.9 * gain);
    if (k % 2 == 0) Thump(c, t, 220, 140, 0.01, 0.25 * gain);
    t += 1.0 / 24.0 + c.noise.Range(-0.002, 0.002);
    ++k;
  }
  NoiseBurst(c, 0.5, 1800, 0.7, 0.05, 0.15);
  return c.buf;
}

// The wrench spins in the air: whirr only, no impacts.
Mono RenderImpactWrenchMiss() {
  Canvas c(0.32, kRate, 141);
  WrenchMotor(c, 0.0, 0.06, 0.08, 0.14, 300, 480, 0.5);
  NoiseBurst(c, 0.2, 2000, 0.6, 0.03, 0.12);
  return c.buf;
}

// The paint gun: a valve click, then a steady airy hiss with a slight flutter.
Mono RenderPaintSpray() {
  Canvas c(1.35, kRate, 151);
  MetalHit(c, 0.0, 2600, {{1.0, 1.0, 0.008}}, 0.3);
  Biquad hp(Biquad::Type::HighPass, 1500, 0.7, kRate);
  Biquad presence(Biquad::Type::Peak, 6500, 1.0, kRate, 6.0);
  Biquad top(Biquad::Type::LowPass, 9000, 0.7, kRate);
  Biquad bodyBand(Biquad::Type::BandPass, 800, 0.8, kRate);
  OnePoleLowPass flutter;
  for (size_t i = c.Index(0.015); i < c.Size(); ++i) {
    double t = c.Time(i);
    double env = SmoothRise(t, 0.015, 0.05) * (1.0 - SmoothRise(t, 1.05, 0.25));
    double wobble = 1.0 + 1.2 * flutter.Process(c.noise.White(), 8.0, kRate);
    float n = static_cast<float>(c.noise.White());
    float hiss = top.Process(presence.Process(hp.Process(n)));
    float body = bodyBand.Process(n) * 0.25f;
    c.buf[i] += static_cast<float>(env * wobble) * (hiss + body);
  }
  return c.buf;
}

// The ratchet of the repair kit, then a bright "done" ding.
Mono RenderToolApply() {
  Canvas c(1.05, kRate, 161);
  for (int k = 0; k < 8; ++k) {
    double t = 0.05 * k;
    MetalHit(c, t, 3000 + 80 * (k % 2), {{1.0, 1.0, 0.01}, {1.7, 0.5, 0.006}}, 0.4);
    NoiseBurst(c, t, 5000, 1.2, 0.003, 0.7);
  }
  Thump(c, 0.45, 200, 100, 0.03, 0.4);
  FmBell(c, 0.52, NoteHz(88), 3.5, 1.0, 0.25, 0.35);
  FmBell(c, 0.6, NoteHz(95), 3.5, 1.0, 0.3, 0.3);
  AddReverb(c.buf, kRate, 0.5, 0.5, 0.25f);
  return c.buf;
}

// The air lift: a pneumatic hiss with a rising hydraulic hum, settling with a clunk.
Mono RenderSuspensionChange() {
  Canvas c(1.0, kRate, 171);
  Osc hum;
  Biquad humLow(Biquad::Type::LowPass, 500, 0.8, kRate);
  Biquad airBand(Biquad::Type::BandPass, 3200, 0.8, kRate);
  for (size_t i = 0; i < c.Index(0.65); ++i) {
    double t = c.Time(i);
    double env = SmoothRise(t, 0.0, 0.05) * (1.0 - SmoothRise(t, 0.5, 0.12));
    double hz = 90.0 + 50.0 * SmoothRise(t, 0.05, 0.5);
    double h = humLow.Process(static_cast<float>(hum.Saw(hz, kRate)));
    double air = airBand.Process(static_cast<float>(c.noise.White()));
    c.buf[i] += static_cast<float>(env * (0.35 * h + 0.6 * air));
  }
  Thump(c, 0.62, 120, 55, 0.07, 0.8);
  MetalHit(c, 0.62, 420, {{1.0, 1.0, 0.1}, {2.4, 0.4, 0.05}}, 0.25);
  AddReverb(c.buf, kRate, 0.3, 0.5, 0.15f);
  return c.buf;
}

}  // namespace soundgen
