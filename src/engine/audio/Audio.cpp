#include "engine/audio/Audio.h"

#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

Audio* sharedAudio = nullptr;

// The longest stretch mixed in one go; longer requests are mixed in several pieces.
constexpr int kBufferFrames = 4096;

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

}  // namespace

Audio::Audio(Assets* assets, std::unique_ptr<AudioOutput> output)
    : assets_(assets),
      output_(output ? std::move(output) : std::make_unique<SilentOutput>()),
      mixer_(output_->SampleRate()),
      buffer_(static_cast<size_t>(kBufferFrames) * AudioMixer::kChannels) {}

Audio& Audio::Shared() {
  if (sharedAudio) return *sharedAudio;
  static Audio silent;
  return silent;
}

void Audio::SetShared(Audio* audio) {
  sharedAudio = audio;
}

void Audio::Add(std::shared_ptr<const AudioClip> clip) {
  if (clip) clips_[clip->Name()] = std::move(clip);
}

std::shared_ptr<const AudioClip> Audio::Clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  auto clip = Load(name);
  // A failed name is remembered as null so the error is logged once.
  clips_.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const AudioClip> Audio::Load(std::string_view name) {
  if (assets_ == nullptr) {
    Log::Error("sound \"" + std::string(name) + "\": no assets to load it from");
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  const auto wav = assets_->PathOf(name, ".wav");
  if (!wav.empty() && ReadFile(wav, bytes)) {
    if (auto clip = AudioClip::FromWav(std::string(name), bytes, &error)) return clip;
    Log::Error("sound \"" + std::string(name) + "\": " + wav.string() + ": " + error);
    return nullptr;
  }
  const auto ogg = assets_->PathOf(name, ".ogg");
  if (!ogg.empty() && ReadFile(ogg, bytes)) {
    if (auto clip = AudioClip::FromOgg(std::string(name), bytes, &error)) return clip;
    Log::Error("sound \"" + std::string(name) + "\": " + ogg.string() + ": " + error);
    return nullptr;
  }
  Log::Error("sound \"" + std::string(name) + "\" is missing (no .wav or .ogg)");
  return nullptr;
}

void Audio::Update(float dt) {
  int wanted = output_->FramesWanted(dt);
  if (output_->Silent()) {
    mixer_.Advance(wanted);
    return;
  }
  while (wanted > 0) {
    const int n = std::min(wanted, kBufferFrames);
    mixer_.Mix(buffer_.data(), n);
    output_->Write(buffer_.data(), n);
    wanted -= n;
  }
}

}  // namespace engine
