/*
 * Loads clips by asset name and keeps them, and once per frame passes the mixer's sound on to the
 * output. Clip looks in clips_ first and calls Load only for a name not seen before. Update asks
 * the output how many frames it wants, then either mixes and writes them or, for a silent output,
 * just moves the voices on.
 */
#include "engine/audio/Audio.h"

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Not owned: whoever installs an instance must clear it with SetShared(nullptr) before destroying
// it.
Audio* sharedAudio = nullptr;

// The longest stretch mixed in one go; longer requests are mixed in several pieces.
constexpr int kBufferFrames = 4096;

// Sound files larger than this are refused rather than read.
constexpr uintmax_t kMaxSoundFileBytes = 64u << 20;

// False means the file is not there or cannot be opened, so the caller may try another extension.
// True with `error` set means it exists but is refused, which ends the search.
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string& error) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  if (size > kMaxSoundFileBytes) {
    error = "the file is larger than " + std::to_string(kMaxSoundFileBytes >> 20) + " MB";
    return true;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.resize(static_cast<size_t>(size));
  file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // Keeps just what was really read, in case the file shrank after its size was taken.
  out.resize(static_cast<size_t>(file.gcount()));
  return true;
}

}  // namespace

// mixer_ takes its rate from output_, so output_ must stay declared before mixer_ in the class.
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

// Replaces a clip already kept under that name, and also a remembered failure.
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
  auto fail = [&](const std::filesystem::path& path) -> std::shared_ptr<const AudioClip> {
    Log::Error("sound \"" + std::string(name) + "\": " + path.string() + ": " + error);
    return nullptr;
  };
  // The WAV decides when it exists: a broken or oversized one is reported and the OGG is not
  // tried.
  const auto wav = assets_->PathOf(name, ".wav");
  if (!wav.empty() && ReadFile(wav, bytes, error)) {
    if (error.empty())
      if (auto clip = AudioClip::FromWav(std::string(name), bytes, &error)) return clip;
    return fail(wav);
  }
  const auto ogg = assets_->PathOf(name, ".ogg");
  if (!ogg.empty() && ReadFile(ogg, bytes, error)) {
    // Long files (the music) stay encoded and are decoded while they play.
    if (error.empty())
      if (auto clip = AudioClip::FromOggFile(std::string(name), std::move(bytes), &error))
        return clip;
    return fail(ogg);
  }
  Log::Error("sound \"" + std::string(name) + "\" is missing (no .wav or .ogg)");
  return nullptr;
}

void Audio::Update(float dt) {
  int wanted = output_->FramesWanted(dt);
  if (output_->Silent()) {
    mixer_.Advance(wanted, output_->Waiting());
    return;
  }
  // The buffer holds kBufferFrames frames, so a request for 10000 is mixed as 4096, 4096 and 1808.
  while (wanted > 0) {
    const int n = std::min(wanted, kBufferFrames);
    mixer_.Mix(buffer_.data(), n);
    output_->Write(buffer_.data(), n);
    wanted -= n;
  }
}

}  // namespace engine
