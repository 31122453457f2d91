// Decoding of sound files: our RIFF/WAVE reader over the sample formats it accepts, the faults
// it must refuse without reading past the bytes, and OGG Vorbis through libvorbisfile.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low `width` bytes of v, lowest first, as WAV stores numbers: 0x4000 in two bytes
// becomes 00 40. The width must not exceed 4, since a shift by 32 bits or more is undefined.
void Put(Bytes& b, uint32_t v, int width) {
  for (int i = 0; i < width; ++i)
    b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}
// Copies exactly four characters without the terminator, so a tag must be four long, like "fmt "
// with its space.
void PutTag(Bytes& b, const char* tag) {
  b.insert(b.end(), tag, tag + 4);
}

// The tests fill this by position, as in {3, 1, 8000, 32}, so the order of the fields matters.
struct WavShape {
  // 1 is integer PCM and 3 is floating point.
  uint16_t code = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  bool extensible = false;
};

// A WAV file with the given format and raw sample bytes; `extra` chunks go before "data".
Bytes MakeWav(const WavShape& s, const Bytes& samples, const Bytes& extra = {}) {
  // Built apart from the file because its size is written ahead of it: 16 bytes, or 40 in the
  // extensible form.
  Bytes fmt;
  // 0xFFFE marks the extensible form, where the real code moves into the sub-format below.
  Put(fmt, s.extensible ? 0xFFFE : s.code, 2);
  Put(fmt, s.channels, 2);
  Put(fmt, s.rate, 4);
  // Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400. The next field is the bytes
  // per frame, 4 in that case.
  Put(fmt, s.rate * s.channels * s.bits / 8, 4);
  Put(fmt, static_cast<uint32_t>(s.channels * s.bits / 8), 2);
  Put(fmt, s.bits, 2);
  if (s.extensible) {
    // Counts the extension bytes that follow: 2 for the valid bits, 4 for the speaker mask and 16
    // for the GUID.
    Put(fmt, 22, 2);
    Put(fmt, s.bits, 2);
    Put(fmt, 3, 4);
    Put(fmt, s.code, 2);  // the sub-format GUID starts with the format code
    for (int i = 0; i < 14; ++i)
      fmt.push_back(0);
  }
  Bytes out;
  PutTag(out, "RIFF");
  // The RIFF size stays 0 in every file made here, so these tests also need a reader that does not
  // depend on it.
  Put(out, 0, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, static_cast<uint32_t>(fmt.size()), 4);
  out.insert(out.end(), fmt.begin(), fmt.end());
  // Copied as it is, so the caller supplies whole chunks with their headers and any pad byte.
  out.insert(out.end(), extra.begin(), extra.end());
  PutTag(out, "data");
  Put(out, static_cast<uint32_t>(samples.size()), 4);
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

// Negative samples are given as their two's complement bits: 0xC000 in two bytes is -16384, which
// is -0.5 of full scale.
Bytes Le(std::initializer_list<uint32_t> values, int width) {
  Bytes b;
  for (uint32_t v : values)
    Put(b, v, width);
  return b;
}

Bytes Floats(std::initializer_list<float> values) {
  Bytes b;
  for (float f : values) {
    // The copy keeps the float's bit pattern; a cast would convert 0.5 to 0.
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    Put(b, u, 4);
  }
  return b;
}

TEST(AudioClipWav, DecodesEverySampleFormatToTheSameLevels) {
  struct Case {
    const char* what;
    WavShape plan;
    Bytes samples;
  };
  // Each file holds the levels 0, +half, -half as mono.
  const Case cases[] = {
      {"8-bit unsigned", {1, 1, 8000, 8}, Bytes{128, 192, 64}},
      {"16-bit", {1, 1, 8000, 16}, Le({0, 0x4000, 0xC000}, 2)},
      {"24-bit", {1, 1, 8000, 24}, Le({0, 0x400000, 0xC00000}, 3)},
      {"32-bit", {1, 1, 8000, 32}, Le({0, 0x40000000, 0xC0000000}, 4)},
      {"32-bit float", {3, 1, 8000, 32}, Floats({0.0f, 0.5f, -0.5f})},
      {"extensible 16-bit", {1, 1, 8000, 16, true}, Le({0, 0x4000, 0xC000}, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto clip = engine::AudioClip::FromWav("t", MakeWav(c.plan, c.samples), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->Frames(), 3u);
    EXPECT_FLOAT_EQ(clip->At(0, 0), 0.0f);
    // The tolerance is tight enough to tell 8-bit scaling by 128, which gives 0.5, from scaling by
    // 127, which gives about 0.504.
    EXPECT_NEAR(clip->At(1, 0), 0.5f, 1e-4);
    EXPECT_NEAR(clip->At(2, 0), -0.5f, 1e-4);
  }
}

TEST(AudioClipWav, StereoKeepsChannelsApartAndMonoServesBoth) {
  auto stereo =
      engine::AudioClip::FromWav("s", MakeWav({1, 2, 44100, 16}, Le({0x1000, 0xF000}, 2)));
  ASSERT_TRUE(stereo);
  // Two samples make one frame; 0xF000 is negative as a signed 16-bit value, so swapped channels
  // would fail the signs below.
  EXPECT_EQ(stereo->Frames(), 1u);
  EXPECT_GT(stereo->At(0, 0), 0.0f);
  EXPECT_LT(stereo->At(0, 1), 0.0f);

  auto mono = engine::AudioClip::FromWav("m", MakeWav({1, 1, 44100, 16}, Le({0x1000}, 2)));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->At(0, 0), mono->At(0, 1));
}

TEST(AudioClipWav, SkipsUnknownChunksIncludingOddSizedOnes) {
  Bytes list;
  PutTag(list, "LIST");
  Put(list, 3, 4);
  // The size says 3, but chunks start at even offsets, so the reader must step over 4 bytes.
  // Stepping 3 would take the pad byte for the start of the next tag.
  list.insert(list.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
  auto clip =
      engine::AudioClip::FromWav("t", MakeWav({1, 1, 8000, 16}, Le({0x4000, 0x4000}, 2), list));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 2u);
  EXPECT_NEAR(clip->At(1, 0), 0.5f, 1e-4);
}

TEST(AudioClipWav, DataCutShortKeepsTheWholeFramesItHas) {
  Bytes file = MakeWav({1, 2, 8000, 16}, Le({1, 2, 3, 4, 5, 6}, 2));
  // Of 12 bytes 9 remain: two frames of 4 bytes and one stray byte, which is dropped.
  file.resize(file.size() - 3);  // the last frame is incomplete, its size field still says 12
  auto clip = engine::AudioClip::FromWav("t", file);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 2u);
}

TEST(AudioClipWav, RefusesWhatItCannotPlay) {
  Bytes noData;
  PutTag(noData, "RIFF");
  Put(noData, 4, 4);
  PutTag(noData, "WAVE");
  Bytes fmtOnly = MakeWav({1, 1, 8000, 16}, {});
  // With no samples the file ends in the 8-byte "data" header, so this leaves the format chunk
  // last.
  fmtOnly.resize(fmtOnly.size() - 8);  // drop the data chunk header
  Bytes noFormat;
  PutTag(noFormat, "RIFF");
  Put(noFormat, 12, 4);
  PutTag(noFormat, "WAVE");
  PutTag(noFormat, "data");
  Put(noFormat, 2, 4);
  Put(noFormat, 0, 2);
  Bytes shortFormat = MakeWav({1, 1, 8000, 16}, Le({0}, 2));
  // Offset 16 is the low byte of the chunk's size, after the 12-byte RIFF header and the 4-byte
  // tag; it was 16.
  shortFormat[16] = 10;  // "fmt " size smaller than the fields it must hold

  const struct {
    const char* what;
    Bytes file;
    const char* reason;
  } cases[] = {
      {"empty", {}, "RIFF"},
      {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "RIFF"},
      {"no chunks", noData, "format"},
      {"no data", fmtOnly, "data"},
      {"no format", noFormat, "format"},
      {"short format", shortFormat, "short"},
      {"compressed", MakeWav({2, 1, 8000, 4}, Bytes{0}), "format 2"},
      {"three channels", MakeWav({1, 3, 8000, 16}, Le({0, 0, 0}, 2)), "channel"},
      {"12-bit", MakeWav({1, 1, 8000, 12}, Bytes{0, 0}), "size"},
      {"64-bit float", MakeWav({3, 1, 8000, 64}, Bytes(8, 0)), "size"},
      {"rate 0", MakeWav({1, 1, 0, 16}, Le({0}, 2)), "rate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(engine::AudioClip::FromWav("t", c.file, &error));
    // Matching a word of the reason shows that each file was refused for its own fault and not for
    // another.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(AudioClipOgg, DecodesAVorbisFileAndRefusesGarbage) {
  std::ifstream in(SPANNER_SOURCE_DIR "/tests/engine/audio/data/tone.ogg", std::ios::binary);
  ASSERT_TRUE(in);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto clip = engine::AudioClip::FromOgg("tone", bytes, &error);
  ASSERT_TRUE(clip) << error;
  // A quarter second of a stereo tone at 22050 Hz.
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_NEAR(clip->LengthSeconds(), 0.25, 0.01);
  float peak = 0;
  // Reads the second channel, so a decoder that filled only the first would fail. Vorbis is lossy,
  // hence a loose bound on the peak instead of exact samples.
  for (size_t f = 0; f < clip->Frames(); ++f)
    peak = std::max(peak, clip->At(f, 1));
  EXPECT_GT(peak, 0.2f);

  // An Ogg page header alone takes at least 27 bytes, so 40 bytes end inside the first page,
  // before the Vorbis headers are complete.
  Bytes cut(bytes.begin(), bytes.begin() + 40);
  for (const Bytes& bad : {Bytes{}, Bytes(100, 0x55), cut}) {
    EXPECT_FALSE(engine::AudioClip::FromOgg("bad", bad, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
