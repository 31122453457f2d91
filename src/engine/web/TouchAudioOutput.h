#pragma once
// Sound in the browser, muted until the first touch. Browsers let a page start sound only
// after the player has touched, clicked or typed on it; until then this output keeps time like
// a silent one (effects still end when their clips would have; the streamed music waits at
// its start), and from the first frame after that touch it plays on SDL's audio device. No error is
// reported for the wait: it is the normal start in a browser.
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/sdl/SdlAudioOutput.h"

namespace engine {

class TouchAudioOutput : public AudioOutput {
 public:
  // The rate SdlAudioOutput asks SDL for (SDL converts to the device's own).
  static constexpr int kSampleRate = 48000;

  int SampleRate() const override { return kSampleRate; }
  int FramesWanted(float dt) override;
  void Write(const float* frames, int count) override;
  bool Silent() const override { return !device_; }
  bool Waiting() const override { return !device_ && !failed_; }

 private:
  SilentOutput silent_{kSampleRate};
  std::unique_ptr<SdlAudioOutput> device_;
  bool failed_ = false;
};

}  // namespace engine
