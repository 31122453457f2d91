/*
 * Supplies the building blocks of the sounds: pitch and level conversion, envelopes, oscillators,
 * filters, delay, reverb and whole-buffer helpers. Oscillators, filters and delays handle one
 * sample per call and keep their state in the object, so an object should serve a single signal,
 * in time order. Envelopes are pure functions of the time since a note began. Helpers such as
 * RemoveDc and AddReverb run the per-sample classes over a buffer in place.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double NoteHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
double DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

double Adsr(double t, double length, double attack, double decay, double sustain, double release) {
  if (t < 0.0) return 0.0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / std::max(decay, 1e-4));
  };
  if (t < length) return held(t);
  // Starting from held(length) avoids a jump when the note ends during the attack: attack 0.6 and
  // length 0.3 release from 0.5. The 1e-4 floor prevents a division by zero.
  return held(length) * std::exp(-(t - length) / std::max(release, 1e-4));
}

double Perc(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Eases from 0 to 1 with no slope at either end; a quarter of the way in it has reached 0.156.
// width must not be 0.
double SmoothRise(double t, double start, double width) {
  double x = std::clamp((t - start) / width, 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

namespace {
// The polynomial band-limiting correction around a discontinuity of a unit step.
double PolyBlep(double t, double dt) {
  // t is a phase from 0 to 1 and dt its step per sample. Only the samples next to the wrap are
  // corrected: just after it the value climbs from -1 to 0, just before it from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

// Returns the phase from before the step, so the first sample uses the starting phase. Removing
// the floor keeps phase_ from growing and losing precision.
double Osc::Advance(double hz, double rate) {
  double p = phase_;
  phase_ += hz / rate;
  phase_ -= std::floor(phase_);
  return p;
}

double Osc::Sine(double hz, double rate) {
  return std::sin(kTau * Advance(hz, rate));
}

double Osc::Saw(double hz, double rate) {
  // The cap of half a cycle keeps the two correction zones in PolyBlep from overlapping.
  double dt = std::min(hz / rate, 0.5);
  double p = Advance(hz, rate);
  // At the wrap the raw wave jumps from 1 to -1, and the correction brings both sides to 0.
  return 2.0 * p - 1.0 - PolyBlep(p, dt);
}

double Osc::Square(double hz, double rate, double width) {
  double dt = std::min(hz / rate, 0.5);
  double p = Advance(hz, rate);
  double v = p < width ? 1.0 : -1.0;
  v += PolyBlep(p, dt);
  // Phase measured from the falling edge at width. That edge goes down, so its correction is
  // subtracted.
  double q = p - width;
  q -= std::floor(q);
  v -= PolyBlep(q, dt);
  return v;
}

double Osc::Triangle(double hz, double rate) {
  double p = Advance(hz, rate);
  return 1.0 - 4.0 * std::abs(p - 0.5);
}

void Biquad::Set(Type type, double hz, double q, double rate, double gainDb) {
  // Keeps the frequency below half the sample rate: at 44100 Hz, 20000 becomes 19845.
  hz = std::clamp(hz, 10.0, rate * 0.45);
  double w = kTau * hz / rate;
  double cw = std::cos(w);
  double alpha = std::sin(w) / (2.0 * q);
  // Dividing by 40 makes a the square root of the gain, because the peak and shelf formulas apply
  // it twice: 4 dB gives 1.259, which squares to 1.585.
  double a = std::pow(10.0, gainDb / 40.0);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (type) {
    case Type::LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::BandPass:
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Type::Peak:
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    case Type::LowShelf: {
      double s = 2 * std::sqrt(a) * alpha;
      b0 = a * ((a + 1) - (a - 1) * cw + s);
      b1 = 2 * a * ((a - 1) - (a + 1) * cw);
      b2 = a * ((a + 1) - (a - 1) * cw - s);
      a0 = (a + 1) + (a - 1) * cw + s;
      a1 = -2 * ((a - 1) + (a + 1) * cw);
      a2 = (a + 1) + (a - 1) * cw - s;
      break;
    }
    case Type::HighShelf: {
      double s = 2 * std::sqrt(a) * alpha;
      b0 = a * ((a + 1) + (a - 1) * cw + s);
      b1 = -2 * a * ((a - 1) + (a + 1) * cw);
      b2 = a * ((a + 1) + (a - 1) * cw - s);
      a0 = (a + 1) - (a - 1) * cw + s;
      a1 = 2 * ((a - 1) - (a + 1) * cw);
      a2 = (a + 1) - (a - 1) * cw - s;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::Process(float x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values move first, or x1_ and y1_ would be overwritten before they are copied.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

// Works out its coefficients on each call, so the cutoff can move from sample to sample, as Bass
// and Pad need. q must not be 0.
Svf::Out Svf::Process(double x, double hz, double q, double rate) {
  hz = std::clamp(hz, 10.0, rate * 0.45);
  double g = std::tan(kPi * hz / rate);
  double k = 1.0 / q;
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = x - ic2_;
  double v1 = a1 * ic1_ + a2 * v3;
  double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // The integrator states change only now, since v1 and v2 need their old values. v2 is the
  // low-pass output and v1 the band-pass.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return Out{v2, v1, x - k * v1 - v2};
}

double OnePoleLowPass::Process(double x, double hz, double rate) {
  double a = 1.0 - std::exp(-kTau * hz / rate);
  y_ += a * (x - y_);
  return y_;
}

float DelayLine::Read(double delay) const {
  size_t n = buffer_.size();
  // pos_ is the next slot to write, so a delay of 1 is the newest sample. The buffer needs at
  // least 3 samples for these limits to be in order.
  delay = std::clamp(delay, 1.0, static_cast<double>(n - 2));
  double pos = static_cast<double>(pos_) - delay;
  while (pos < 0)
    pos += static_cast<double>(n);
  size_t i0 = static_cast<size_t>(pos);
  // With 8 samples, pos_ 2 and delay 3.5, pos is -1.5, wraps to 6.5 and mixes slots 6 and 7
  // equally.
  double frac = pos - static_cast<double>(i0);
  size_t i1 = (i0 + 1) % n;
  return static_cast<float>(buffer_[i0 % n] * (1.0 - frac) + buffer_[i1] * frac);
}

void DelayLine::Write(float x) {
  buffer_[pos_] = x;
  pos_ = (pos_ + 1) % buffer_.size();
}

// Feedback runs from 0.7 to 0.98; staying under 1 lets the combs die away. A size of 0.5 gives
// 0.84.
Reverb::Reverb(double rate, double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 1.0))) {
  // Comb and all-pass lengths in milliseconds, chosen mutually prime-ish so the echoes spread.
  const double combMs[] = {25.3, 26.9, 28.9, 30.7, 32.2, 33.8, 35.3, 36.6};
  const double allMs[] = {12.6, 10.0, 7.7, 5.1};
  const double spread = 0.52;  // extra milliseconds on the right side
  auto samples = [&](double ms) {
    return std::max<size_t>(8, static_cast<size_t>(ms * rate / 1000));
  };
  for (double ms : combMs) {
    combsL_.push_back(Comb{std::vector<float>(samples(ms), 0.0f)});
    combsR_.push_back(Comb{std::vector<float>(samples(ms + spread), 0.0f)});
  }
  for (double ms : allMs) {
    allL_.push_back(AllPass{std::vector<float>(samples(ms), 0.0f)});
    allR_.push_back(AllPass{std::vector<float>(samples(ms + spread), 0.0f)});
  }
}

float Reverb::RunComb(Comb& c, float in) {
  float out = c.buf[c.pos];
  // A low-pass inside the loop, so treble fades faster than bass with each round.
  c.store = out * (1.0f - damping_) + c.store * damping_;
  c.buf[c.pos] = in + c.store * feedback_;
  c.pos = (c.pos + 1) % c.buf.size();
  return out;
}

float Reverb::RunAllPass(AllPass& a, float in) {
  float delayed = a.buf[a.pos];
  float out = delayed - in;
  a.buf[a.pos] = in + delayed * 0.5f;
  a.pos = (a.pos + 1) % a.buf.size();
  return out;
}

void Reverb::Process(float in, float& outLeft, float& outRight) {
  float l = 0.0f, r = 0.0f;
  // The combs are summed and each one builds up, to 50 times a steady input at feedback 0.98, so
  // the input is turned down first.
  float x = in * 0.015f;
  for (auto& c : combsL_)
    l += RunComb(c, x);
  for (auto& c : combsR_)
    r += RunComb(c, x);
  for (auto& a : allL_)
    l = RunAllPass(a, l);
  for (auto& a : allR_)
    r = RunAllPass(a, r);
  outLeft = l;
  outRight = r;
}

void Mix(Mono& dst, const Mono& src, size_t offset, float gain) {
  // Also protects the unsigned subtraction below from wrapping. Source samples beyond the end of
  // dst are dropped.
  if (offset >= dst.size()) return;
  size_t n = std::min(src.size(), dst.size() - offset);
  for (size_t i = 0; i < n; ++i)
    dst[offset + i] += src[i] * gain;
}

void FadeIn(Mono& buf, size_t samples) {
  samples = std::min(samples, buf.size());
  for (size_t i = 0; i < samples; ++i) {
    double x = static_cast<double>(i) / static_cast<double>(samples);
    buf[i] *= static_cast<float>(x * x);
  }
}

void FadeOut(Mono& buf, size_t samples) {
  samples = std::min(samples, buf.size());
  size_t start = buf.size() - samples;
  for (size_t i = 0; i < samples; ++i) {
    // The + 1 makes the last sample exactly 0: a fade of four samples uses 0.5625, 0.25, 0.0625
    // and 0.
    double x = 1.0 - static_cast<double>(i + 1) / static_cast<double>(samples);
    buf[start + i] *= static_cast<float>(x * x);
  }
}

void RemoveDc(Mono& buf, double rate) {
  Biquad hp(Biquad::Type::HighPass, 25.0, 0.707, rate);
  for (auto& s : buf)
    s = hp.Process(s);
}

void Scale(Mono& buf, float gain) {
  for (auto& s : buf)
    s *= gain;
}

float Peak(const Mono& buf) {
  float p = 0.0f;
  for (float s : buf)
    p = std::max(p, std::abs(s));
  return p;
}

double Rms(const Mono& buf) {
  if (buf.empty()) return 0.0;
  double sum = 0.0;
  for (float s : buf)
    sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(buf.size()));
}

double Mean(const Mono& buf) {
  if (buf.empty()) return 0.0;
  double sum = 0.0;
  for (float s : buf)
    sum += s;
  return sum / static_cast<double>(buf.size());
}

float SoftClip(float x) {
  const float knee = 0.6f;
  float a = std::abs(x);
  if (a <= knee) return x;
  // The curve leaves the knee with slope 1, so there is no corner, and tanh keeps the result from
  // passing 1: an input of 1.0 becomes about 0.905.
  float over = (a - knee) / (1.0f - knee);
  float shaped = knee + (1.0f - knee) * std::tanh(over);
  return x < 0 ? -shaped : shaped;
}

// Adds the reverb to the full dry signal without lengthening buf, so the tail rings only as far as
// the buffer reaches.
void AddReverb(Mono& buf, double rate, double size, double damping, float wet) {
  Reverb reverb(rate, size, damping);
  // Keeps the lows out of the reverb, while the dry signal retains them.
  Biquad hp(Biquad::Type::HighPass, 250.0, 0.7, rate);
  for (auto& s : buf) {
    float l = 0, r = 0;
    reverb.Process(hp.Process(s), l, r);
    s += wet * 0.5f * (l + r);
  }
}

}  // namespace soundgen
