// OGG Vorbis clips through OggDecoder: decoded whole (short sounds) or kept encoded and
// streamed while they play (music).
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"

namespace engine {

namespace {

// Rounds up to a whole frame; 8 seconds at 44100 Hz are 352800 frames.
int64_t SecondsToFrames(double seconds, int rate) {
  return static_cast<int64_t>(std::ceil(seconds * rate));
}

// Reads piece by piece until the decoder has no more or the cap is reached; a longer sound is cut
// there without an error. At 44100 Hz the cap is 2646000 frames.
std::shared_ptr<const AudioClip> Decode(std::string name, OggDecoder& decoder, std::string* error) {
  const int channels = decoder.Channels();
  const int64_t cap = SecondsToFrames(AudioClip::kMaxDecodedSeconds, decoder.SampleRate());
  std::vector<int16_t> pcm;
  // The stated length is a hint only: a damaged file may say anything.
  pcm.reserve(static_cast<size_t>(std::min(decoder.Frames(), cap)) * static_cast<size_t>(channels));
  constexpr int kPiece = 4096;
  // Room for kPiece frames of two interleaved channels.
  int16_t piece[kPiece * 2];
  int64_t frames = 0;
  while (frames < cap) {
    // Asks for no more than is left below the cap. Reading full pieces at 44100 Hz, the 646th
    // request is for 4080 frames.
    const int want = static_cast<int>(std::min<int64_t>(kPiece, cap - frames));
    const int got = decoder.Read(piece, want, error);
    // A decoding error gives up the whole clip, including what was decoded so far; 0 is the normal
    // end.
    if (got < 0) return nullptr;
    if (got == 0) break;
    // Read counts frames, while the vector holds samples, hence the factor of channels.
    pcm.insert(pcm.end(), piece, piece + static_cast<ptrdiff_t>(got) * channels);
    frames += got;
  }
  if (frames == 0) {
    if (error) *error = "it holds no sound";
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), decoder.SampleRate(), channels,
                                     std::move(pcm));
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string name,
                                                    std::span<const uint8_t> bytes,
                                                    std::string* error) {
  // The span does not own its bytes and the decoder takes shared ownership, so they are copied
  // first.
  auto copy = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
  auto decoder = OggDecoder::Open(std::move(copy), error);
  if (!decoder) return nullptr;
  return Decode(std::move(name), *decoder, error);
}

std::shared_ptr<const AudioClip> AudioClip::StreamOgg(std::string name, std::vector<uint8_t> bytes,
                                                      std::string* error) {
  auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  // `shared` is passed without moving, because the clip made below keeps the same bytes; the
  // encoded file is not copied.
  auto decoder = OggDecoder::Open(shared, error);
  if (!decoder) return nullptr;
  return Streamed(std::move(name), *decoder, std::move(shared), error);
}

std::shared_ptr<const AudioClip> AudioClip::FromOggFile(std::string name,
                                                        std::vector<uint8_t> bytes,
                                                        std::string* error) {
  auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  auto decoder = OggDecoder::Open(shared, error);
  if (!decoder) return nullptr;
  const int64_t streamAbove = SecondsToFrames(kStreamAboveSeconds, decoder->SampleRate());
  // The same opened decoder serves both the choice and the decoding. A stated length of 0 also
  // lands here, so such a file is decoded up to the cap instead of being refused by Streamed.
  if (decoder->Frames() <= streamAbove) return Decode(std::move(name), *decoder, error);
  return Streamed(std::move(name), *decoder, std::move(shared), error);
}

// Takes rate, channels and length from the decoder but reads no sound from it.
std::shared_ptr<const AudioClip> AudioClip::Streamed(
    std::string name, const OggDecoder& decoder, std::shared_ptr<const std::vector<uint8_t>> bytes,
    std::string* error) {
  // A stream has no samples to count, so the stated length is the only one it has; without it Play
  // would see an empty clip.
  if (decoder.Frames() <= 0) {
    if (error) *error = "its length is unknown or zero";
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(std::move(name), decoder.SampleRate(), decoder.Channels(),
                                          std::vector<int16_t>{});
  // The constructor counted 0 frames from the empty samples, so the length is set afterwards. A
  // non-null encoded_ is what makes Streamed() true.
  clip->frames_ = static_cast<size_t>(decoder.Frames());
  clip->encoded_ = std::move(bytes);
  return clip;
}

}  // namespace engine
