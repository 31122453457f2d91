#pragma once
// OGG Vorbis decoding from bytes in memory, by the system's libvorbisfile: opened once, read
// piece by piece, seekable. Mono stays mono; wider files keep their first two channels (front
// left and right). No threads and no files: the bytes are the caller's (shared, so a playing
// stream keeps them alive).
//
// Every fault of a file is an error with a reason, never a crash: a file that is not OGG
// Vorbis, broken headers, an unsupported rate or channel count, damaged pages (skipped where
// the format allows, else the end of the stream), a chained file that changes its format.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class OggDecoder {
 public:
  using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

  // Null with `error` set when `bytes` cannot be decoded.
  static std::unique_ptr<OggDecoder> Open(Bytes bytes, std::string* error);
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  int SampleRate() const { return sampleRate_; }
  // 1 or 2: the channels Read delivers.
  int Channels() const { return channels_; }
  // Frames in the file, as its last page says; 0 when it does not say.
  int64_t Frames() const { return frames_; }

  // Decodes up to `maxFrames` frames, interleaved 16-bit, into `out` (room for maxFrames *
  // Channels() samples). Returns the frames written: 0 at the end of the stream, -1 when the
  // rest cannot be read (`error` says why).
  int Read(int16_t* out, int maxFrames, std::string* error);
  // Continues from `frame` (0 is the start): reads the file again from its top. False when it
  // cannot be read up to there (at the end of the file it is true and Read gives 0).
  bool Seek(int64_t frame);

 private:
  OggDecoder() = default;
  struct State;

  Bytes bytes_;
  std::unique_ptr<State> state_;
  int sampleRate_ = 0;
  int channels_ = 0;
  int sourceChannels_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine
