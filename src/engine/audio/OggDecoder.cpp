#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr int kMaxSampleRate = 384000;
// Damaged stretches skipped in one Read before the rest of the stream is given up.
constexpr int kMaxHoles = 64;

// The bytes as a file for the decoder.
struct Cursor {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t at = 0;
};

size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
  auto* c = static_cast<Cursor*>(source);
  if (size == 0) return 0;
  const size_t wanted = std::min(count, (c->size - c->at) / size);
  std::memcpy(out, c->data + c->at, wanted * size);
  c->at += wanted * size;
  return wanted;
}

long TellBytes(void* source) {
  return static_cast<long>(static_cast<Cursor*>(source)->at);
}

const char* Reason(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "not an OGG Vorbis file";
    case OV_EBADHEADER:
      return "its Vorbis headers are damaged";
    case OV_EVERSION:
      return "its Vorbis version is not supported";
    case OV_EREAD:
    case OV_EFAULT:
      return "it cannot be read";
    case OV_EBADLINK:
      return "a part of it is damaged";
    default:
      return "not a readable OGG Vorbis file";
  }
}

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The stream's length in frames: the granule position of its last page, found by looking
// back from the end of the file for the last whole page of the first page's stream. 0 when
// there is none.
int64_t LastGranule(const std::vector<uint8_t>& bytes) {
  constexpr size_t kHeader = 27;
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), "OggS", 4) != 0) return 0;
  const uint32_t serial = Le32(bytes.data() + 14);
  // A page is at most 65,307 bytes; look a little further in case of trailing bytes.
  const size_t stop = bytes.size() > (1u << 20) ? bytes.size() - (1u << 20) : 0;
  for (size_t at = bytes.size() - kHeader + 1; at-- > stop;) {
    const uint8_t* p = bytes.data() + at;
    if (p[0] != 'O' || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) continue;
    const size_t segments = p[26];
    if (at + kHeader + segments > bytes.size()) continue;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
      body += p[kHeader + i];
    if (at + kHeader + segments + body > bytes.size()) continue;
    if (Le32(p + 14) != serial) continue;
    const int64_t granule = static_cast<int64_t>(static_cast<uint64_t>(Le32(p + 6)) |
                                                 (static_cast<uint64_t>(Le32(p + 10)) << 32));
    if (granule > 0) return std::min<int64_t>(granule, int64_t{1} << 40);
  }
  return 0;
}

int16_t ToInt16(float v) {
  if (!(v == v)) return 0;  // not a number
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

struct OggDecoder::State {
  Cursor cursor;
  OggVorbis_File file{};
  bool open = false;

  // The file is read front to back as a stream (the decoder's own seeking walks chained
  // files in ways that are not safe on damaged ones); seeking starts again from the top.
  int Start(const std::vector<uint8_t>& bytes) {
    if (open) ov_clear(&file);
    open = false;
    cursor = Cursor{bytes.data(), bytes.size(), 0};
    const ov_callbacks callbacks{ReadBytes, nullptr, nullptr, TellBytes};
    const int opened = ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks);
    open = opened == 0;
    return opened;
  }
};

std::unique_ptr<OggDecoder> OggDecoder::Open(Bytes bytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<OggDecoder> {
    if (error) *error = why;
    return nullptr;
  };
  if (!bytes || bytes->empty()) return fail("the file is empty");
  std::unique_ptr<OggDecoder> d(new OggDecoder());
  d->bytes_ = std::move(bytes);
  d->state_ = std::make_unique<State>();
  State& s = *d->state_;
  if (const int opened = s.Start(*d->bytes_); opened != 0) return fail(Reason(opened));
  const vorbis_info* info = ov_info(&s.file, -1);
  if (info == nullptr) return fail("it has no Vorbis stream");
  if (info->rate < 1 || info->rate > kMaxSampleRate)
    return fail("unsupported sample rate " + std::to_string(info->rate));
  if (info->channels < 1) return fail("it has no channels");
  d->sampleRate_ = static_cast<int>(info->rate);
  d->sourceChannels_ = info->channels;
  d->channels_ = info->channels == 1 ? 1 : 2;
  d->frames_ = LastGranule(*d->bytes_);
  return d;
}

OggDecoder::~OggDecoder() {
  if (state_ && state_->open) ov_clear(&state_->file);
}

int OggDecoder::Read(int16_t* out, int maxFrames, std::string* error) {
  if (maxFrames <= 0) return 0;
  for (int holes = 0; holes <= kMaxHoles; ++holes) {
    float** pcm = nullptr;
    int link = 0;
    const long got = ov_read_float(&state_->file, &pcm, maxFrames, &link);
    if (got == OV_HOLE) continue;  // a damaged page: the stream goes on after it
    if (got < 0) {
      if (error) *error = Reason(static_cast<int>(got));
      return -1;
    }
    if (got == 0) return 0;
    // A chained file may change its format from one part to the next.
    const vorbis_info* info = ov_info(&state_->file, link);
    if (!info || info->rate != sampleRate_ || info->channels != sourceChannels_) {
      if (error) *error = "its format changes in the middle";
      return -1;
    }
    const int frames = static_cast<int>(std::min<long>(got, maxFrames));
    for (int f = 0; f < frames; ++f)
      for (int c = 0; c < channels_; ++c)
        *out++ = ToInt16(pcm[c][f]);
    return frames;
  }
  if (error) *error = "too much of it is damaged";
  return -1;
}

bool OggDecoder::Seek(int64_t frame) {
  if (state_->Start(*bytes_) != 0) return false;
  // Decode and drop what comes before the frame: rare (a voice that was silent for a while),
  // and it keeps the decoder on its safest path.
  int holes = 0;
  for (int64_t skipped = 0; skipped < frame;) {
    float** pcm = nullptr;
    int link = 0;
    const long want = static_cast<long>(std::min<int64_t>(frame - skipped, 4096));
    const long got = ov_read_float(&state_->file, &pcm, static_cast<int>(want), &link);
    if (got == OV_HOLE && ++holes <= kMaxHoles) continue;
    if (got <= 0) return got == 0;
    skipped += got;
  }
  return true;
}

}  // namespace engine
