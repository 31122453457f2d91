#pragma once
// Building blocks of the sound generator: oscillators, envelopes, filters, delay, reverb and a
// few whole-buffer operations. Everything works on float samples in [-1, 1] at a given rate.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace soundgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;
  void Resize(size_t n) {
    left.resize(n, 0.0f);
    right.resize(n, 0.0f);
  }
  size_t Size() const { return left.size(); }
};

// Frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteHz(double midi);
double DbToGain(double db);

// Seeded noise and random draws for humanising.
class Noise {
 public:
  explicit Noise(uint64_t seed) : random_(seed) {}
  // White noise in [-1, 1].
  double White() { return random_.Range(-1.0f, 1.0f); }
  double Range(double lo, double hi) {
    return random_.Range(static_cast<float>(lo), static_cast<float>(hi));
  }
  int Int(int lo, int hiExclusive) { return random_.Range(lo, hiExclusive); }
  bool Chance(double p) { return random_.Value() < p; }

 private:
  engine::Random random_;
};

// Envelopes, t in seconds from the note's start.
// Linear attack, exponential decay to `sustain`, held until `length`, then exponential release.
double Adsr(double t, double length, double attack, double decay, double sustain, double release);
// Short linear attack followed by an exponential decay with time constant `tau`.
double Perc(double t, double attack, double tau);
// 0 before `start`, rising smoothly to 1 over `width` seconds.
double SmoothRise(double t, double start, double width);

// Phase-accumulating oscillator; saw and square are band-limited (polyBLEP).
class Osc {
 public:
  explicit Osc(double phase = 0.0) : phase_(phase) {}
  double Sine(double hz, double rate);
  double Saw(double hz, double rate);
  double Square(double hz, double rate, double width = 0.5);
  double Triangle(double hz, double rate);
  double Phase() const { return phase_; }

 private:
  double Advance(double hz, double rate);
  double phase_;
};

// Second-order filter sections (standard bilinear designs).
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass, Peak, LowShelf, HighShelf };
  Biquad() = default;
  Biquad(Type type, double hz, double q, double rate, double gainDb = 0.0) {
    Set(type, hz, q, rate, gainDb);
  }
  void Set(Type type, double hz, double q, double rate, double gainDb = 0.0);
  float Process(float x);
  void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// State-variable filter whose cutoff may change every sample (sweeps, envelopes).
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };
  Out Process(double x, double hz, double q, double rate);

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

class OnePoleLowPass {
 public:
  double Process(double x, double hz, double rate);

 private:
  double y_ = 0.0;
};

// Fractional delay line of fixed capacity.
class DelayLine {
 public:
  explicit DelayLine(size_t capacity) : buffer_(capacity + 2, 0.0f) {}
  // The sample written `delay` samples ago (linear interpolation).
  float Read(double delay) const;
  void Write(float x);

 private:
  std::vector<float> buffer_;
  size_t pos_ = 0;
};

// A small stereo room: parallel damped combs into series all-passes, per channel with
// slightly different lengths so the two sides decorrelate.
class Reverb {
 public:
  Reverb(double rate, double size, double damping);
  // Returns the wet signal only.
  void Process(float in, float& outLeft, float& outRight);

 private:
  struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
  };
  float RunComb(Comb& c, float in);
  static float RunAllPass(AllPass& a, float in);

  std::vector<Comb> combsL_, combsR_;
  std::vector<AllPass> allL_, allR_;
  float feedback_;
  float damping_;
};

// Buffer operations.
void Mix(Mono& dst, const Mono& src, size_t offset, float gain);
void FadeIn(Mono& buf, size_t samples);
void FadeOut(Mono& buf, size_t samples);
void RemoveDc(Mono& buf, double rate);
void Scale(Mono& buf, float gain);
float Peak(const Mono& buf);
double Rms(const Mono& buf);
double Mean(const Mono& buf);
// Gentle saturation that keeps small signals linear.
float SoftClip(float x);
// Adds a mono signal through the reverb into `buf` with the given wet level.
void AddReverb(Mono& buf, double rate, double size, double damping, float wet);

}  // namespace soundgen
