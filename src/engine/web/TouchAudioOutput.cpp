/*
 * Paces the mixer with a silent output until the page has been activated, then tries once to open
 * the SDL device and uses that instead.
 */
#include "engine/web/TouchAudioOutput.h"

#include "engine/core/Log.h"
#include "engine/web/WebPage.h"

namespace engine {

int TouchAudioOutput::FramesWanted(float dt) {
  if (!device_ && !failed_ && WebPage::UserActivated()) {
    std::string error;
    device_ = SdlAudioOutput::Open(&error);
    if (!device_) {
      failed_ = true;
      Log::Warning("running without sound: " + error);
    } else if (device_->SampleRate() != kSampleRate) {
      // Callers were promised kSampleRate, so another rate is refused; failed_ stops further
      // attempts.
      failed_ = true;
      device_.reset();
      Log::Warning("running without sound: the audio device took another sample rate");
    }
  }
  return device_ ? device_->FramesWanted(dt) : silent_.FramesWanted(dt);
}

void TouchAudioOutput::Write(const float* frames, int count) {
  if (device_) device_->Write(frames, count);
}

}  // namespace engine
