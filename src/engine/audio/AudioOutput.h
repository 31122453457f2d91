#pragma once
// Where mixed sound goes. The window's SDL device is one; SilentOutput (no device: tests, the
// headless runs) only keeps time, so voices still end when their clips would have.
#include <cmath>

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int SampleRate() const = 0;
  // How many stereo frames the output wants now, after a frame of `dt` seconds.
  virtual int FramesWanted(float dt) = 0;
  // Takes `frames` interleaved stereo frames. Not called for a silent output.
  virtual void Write(const float* frames, int count) = 0;
  // A silent output wants time to pass but no samples.
  virtual bool Silent() const { return false; }
  // Silent only until it can play (a browser before the player's first touch): streamed
  // music waits where it is instead of running on unheard, so it starts when the sound does
  // and nothing has to be decoded to catch up.
  virtual bool Waiting() const { return false; }
};

class SilentOutput : public AudioOutput {
 public:
  explicit SilentOutput(int sampleRate = 48000) : sampleRate_(sampleRate) {}
  int SampleRate() const override { return sampleRate_; }
  int FramesWanted(float dt) override {
    if (!(dt > 0)) return 0;
    carry_ += static_cast<double>(dt) * sampleRate_;
    const double whole = std::floor(carry_);
    carry_ -= whole;
    return static_cast<int>(whole);
  }
  void Write(const float*, int) override {}
  bool Silent() const override { return true; }

 private:
  int sampleRate_;
  double carry_ = 0;
};

}  // namespace engine
