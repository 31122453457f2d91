/*
 * Keeps a sliding window of decoded 16-bit frames, base_ up to base_ + filled_, in front of a
 * playing voice. Prepare opens the decoder on first use, slides the window forward or restarts it
 * elsewhere, and has Fill top it up. After a failure nothing more is decoded, but frames already
 * buffered stay playable up to end_.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/OggDecoder.h"
#include "engine/core/Log.h"

namespace engine {

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, int outputRate)
    : clip_(std::move(clip)) {
  const double rate = clip_->SampleRate();
  const double maxStep = rate / std::max(1, outputRate) * AudioMixer::kMaxPitch;
  ahead_ = static_cast<int64_t>(std::ceil(kAheadSeconds * rate));
  // Room for the lead plus one piece at top pitch: a 48000 Hz clip on a 48000 Hz output needs
  // 14400 + 8192 + 4 = 22596 frames.
  capacity_ = ahead_ + static_cast<int64_t>(std::ceil(kPieceFrames * maxStep)) + 4;
  channels_ = clip_->Channels();
}

AudioStream::~AudioStream() = default;

void AudioStream::Stop(const std::string& why) {
  if (!broken_) Log::Error("sound \"" + clip_->Name() + "\" stops: " + why);
  broken_ = true;
  end_ = std::min(end_, base_ + filled_);
}

bool AudioStream::Open() {
  opened_ = true;
  std::string error;
  decoder_ = OggDecoder::Open(clip_->Encoded(), &error);
  if (!decoder_) {
    Stop(error.empty() ? "it cannot be decoded" : error);
    return false;
  }
  // The headers were read when the clip was made; the same bytes cannot disagree, but a clip
  // made by hand might.
  channels_ = decoder_->Channels();
  buffer_.assign(static_cast<size_t>(capacity_ * channels_), 0);
  return true;
}

void AudioStream::Restart(int64_t frame, bool loop) {
  base_ = frame;
  filled_ = 0;
  sinceWrap_ = 0;
  const auto length = static_cast<int64_t>(clip_->Frames());
  int64_t inFile = frame;
  // Only the file position wraps; base_ keeps counting. With 1000 frames, frame 2500 reads from
  // 500.
  if (loop && length > 0) inFile = frame % length;
  if (!loop && length > 0 && frame >= length) {
    end_ = std::min(end_, frame);
    return;
  }
  if (!decoder_->Seek(inFile)) Stop("it cannot seek to frame " + std::to_string(inFile));
}

void AudioStream::Fill(int64_t target, bool loop) {
  while (!broken_ && base_ + filled_ < std::min(target, end_)) {
    const int64_t room = std::min(target - (base_ + filled_), capacity_ - filled_);
    if (room <= 0) return;
    std::string error;
    const int got = decoder_->Read(buffer_.data() + filled_ * channels_,
                                   static_cast<int>(std::min<int64_t>(room, 1 << 20)), &error);
    if (got < 0) {
      Stop(error);
      return;
    }
    if (got > 0) {
      filled_ += got;
      sinceWrap_ += got;
      continue;
    }
    // The end of the file.
    if (!loop) {
      end_ = base_ + filled_;
      return;
    }
    // A pass that gave no frames would otherwise seek and read forever.
    if (sinceWrap_ == 0) {
      Stop("it holds no sound to loop");
      return;
    }
    sinceWrap_ = 0;
    if (!decoder_->Seek(0)) Stop("it cannot seek back to its start");
  }
}

bool AudioStream::Prepare(double from, double to, bool loop) {
  if (!opened_ && !Open()) return false;
  if (decoder_ == nullptr) return false;
  const auto first = static_cast<int64_t>(std::floor(std::max(0.0, from)));
  // Exclusive bound that includes the right-hand neighbour for interpolation: a `to` of 10.5 gives
  // 12, so frames 10 and 11 are readable.
  const auto last = static_cast<int64_t>(std::floor(std::max(from, to))) + 2;
  // A position exactly at the window's end needs no restart, since the decoder already stands
  // there.
  if (first < base_ || first > base_ + filled_) {
    if (broken_) return first < end_;
    Restart(first, loop);
  } else if (first > base_) {
    // Frames behind the voice are done with: keep only what lies ahead.
    const int64_t drop = first - base_;
    // The two ranges can overlap, hence memmove.
    std::memmove(buffer_.data(), buffer_.data() + drop * channels_,
                 static_cast<size_t>((filled_ - drop) * channels_) * sizeof(int16_t));
    base_ = first;
    filled_ -= drop;
  }
  Fill(std::min(std::max(last, first + ahead_), base_ + capacity_), loop);
  return !broken_ || first < end_;
}

}  // namespace engine
