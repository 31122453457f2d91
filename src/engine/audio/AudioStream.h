#pragma once
// The decoding side of a voice that plays a streamed clip: a buffer of decoded frames that
// follows the voice's position, kept a few hundred milliseconds ahead of it. The mixer calls
// Prepare before each piece it mixes, on the frame loop: no threads, no waiting. The decoder
// is only opened on the first Prepare, so a clip that is started but never mixed (a silent
// run) decodes nothing.
//
// Positions count source frames from the clip's start and keep counting past its end while it
// loops, so the frame after the last is the first one again and the mixer interpolates across
// the loop without a click.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class OggDecoder;

class AudioStream {
 public:
  // Output frames the mixer mixes after one Prepare.
  static constexpr int kPieceFrames = 1024;
  static constexpr double kAheadSeconds = 0.3;

  // `outputRate` and the mixer's pitch limit size the buffer, once.
  AudioStream(std::shared_ptr<const AudioClip> clip, int outputRate);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Makes the frames from floor(from) to floor(to) + 1 readable (as far as the clip goes) and
  // decodes ahead of them. False when the clip can no longer be read at all (the error was
  // logged once, naming the clip).
  bool Prepare(double from, double to, bool loop);
  // Channel `channel` of a frame made readable by the last Prepare, in [-1, 1); silence
  // outside it.
  float At(int64_t frame, int channel) const {
    const int64_t i = frame - base_;
    if (i < 0 || i >= filled_) return 0.0f;
    const int c = channels_ == 1 ? 0 : channel;
    return static_cast<float>(buffer_[static_cast<size_t>(i * channels_ + c)]) * (1.0f / 32768.0f);
  }
  // Where the sound ends, once the decoder reached it (for a loop: only when it broke);
  // INT64_MAX until then.
  int64_t End() const { return end_; }

 private:
  bool Open();
  void Restart(int64_t frame, bool loop);
  void Fill(int64_t target, bool loop);
  void Stop(const std::string& why);

  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<OggDecoder> decoder_;
  std::vector<int16_t> buffer_;
  int64_t capacity_ = 0;  // frames
  int64_t ahead_ = 0;     // frames
  int channels_ = 1;
  int64_t base_ = 0;    // the frame in buffer_[0]
  int64_t filled_ = 0;  // frames in buffer_
  int64_t sinceWrap_ = 0;
  int64_t end_ = INT64_MAX;
  bool opened_ = false;
  bool broken_ = false;
};

}  // namespace engine
