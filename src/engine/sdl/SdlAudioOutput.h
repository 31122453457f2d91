#pragma once
// The mixer's sound on SDL2's audio device. Frames are queued from the frame loop
// (SDL_QueueAudio) rather than pulled by a callback on SDL's audio thread, so the mixer is only
// ever touched by the main thread and needs no locks; the queue is kept a little ahead of the
// device so a slow frame does not run it dry.
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  // Null with `error` set when there is no audio device (the game then runs silent).
  static std::unique_ptr<SdlAudioOutput> Open(std::string* error);
  ~SdlAudioOutput() override;

  int SampleRate() const override { return sampleRate_; }
  int FramesWanted(float dt) override;
  void Write(const float* frames, int count) override;
  // Stops and resumes the device (the app suspended).
  void SetPaused(bool paused);

 private:
  SdlAudioOutput() = default;
  uint32_t device_ = 0;
  int sampleRate_ = 48000;
  int ahead_ = 0;  // frames to keep queued
};

}  // namespace engine
