#include "engine/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine {

namespace {

#if defined(__linux__)
// While SDL probes the sound devices, ALSA's library prints its own lines for every device it
// cannot open (a machine without a sound card prints nine). We report the outcome in one line
// of our own, so its printer is silenced for the probe: the library is looked up at run time,
// as SDL itself loads it, and left alone when it is not there.
void SilentAlsa(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsaProbe {
 public:
  QuietAlsaProbe() {
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr) return;
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(&SilentAlsa);
  }
  ~QuietAlsaProbe() {
    if (setHandler_) setHandler_(nullptr);  // the library's own printer again
    if (library_) dlclose(library_);
  }
  QuietAlsaProbe(const QuietAlsaProbe&) = delete;
  QuietAlsaProbe& operator=(const QuietAlsaProbe&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};
#else
// Nothing to silence (the browser build): a constructor of its own keeps the unused-variable
// warning away.
struct QuietAlsaProbe {
  QuietAlsaProbe() {}
};
#endif

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* error) {
  const QuietAlsaProbe quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = nullptr;  // queued from the frame loop
  SDL_AudioSpec have{};
  // SDL converts to whatever the device really takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    if (error) *error = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
  out->device_ = device;
  out->sampleRate_ = have.freq;
  // About 70 ms ahead: two slow frames at 30 fps do not starve it.
  out->ahead_ = have.freq * 7 / 100;
  SDL_PauseAudioDevice(device, 0);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::FramesWanted(float dt) {
  (void)dt;
  const auto queuedFrames = static_cast<int>(SDL_GetQueuedAudioSize(device_) / (2 * sizeof(float)));
  return std::max(0, ahead_ - queuedFrames);
}

void SdlAudioOutput::Write(const float* frames, int count) {
  if (count <= 0) return;
  if (SDL_QueueAudio(device_, frames,
                     static_cast<Uint32>(static_cast<size_t>(count) * 2 * sizeof(float))) != 0)
    SDL_ClearQueuedAudio(device_);
}

void SdlAudioOutput::SetPaused(bool paused) {
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace engine
