// The committed sound effects and music: the files the game wires up exist, are in the formats
// the mixer reads, are small, and are sensibly levelled: no clipping, no DC offset, audible,
// and without clicks at their ends.
#include <gtest/gtest.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// Decodes the shipped clips into Sound, as floats from -1 up to just under 1, and checks levels
// measured from them. ReadWav and ReadOgg fill the struct from the two formats, Measure reduces a
// range of frames to peak, RMS and mean, and Db turns peak and RMS into decibels for the limits.
// The effect tests walk kEffects, whose loop flag picks the check made at a clip's ends, while the
// music test has its own list of tracks.
const fs::path kAssets = SPANNER_SOURCE_DIR "/assets";

struct Sound {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int format = 0;
  std::vector<float> samples;  // interleaved
  // A frame is one sample for each channel, so 2000 stereo samples are 1000 frames. An unfilled
  // Sound has 0 channels and reports 0 frames instead of dividing by zero.
  size_t Frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// A strict reader for the simple RIFF files we ship: "fmt " then "data".
bool ReadWav(const fs::path& path, Sound& out) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // RIFF numbers are little-endian: the bytes 44 AC (hex) read as 0xAC44, which is 44100.
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(d[at] | (d[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  if (d.size() < 44 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
      std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
    return false;
  // Chunks start after the 12-byte RIFF/WAVE header, each with a 4-byte tag and a 4-byte size
  // before its content. Unknown tags are stepped over.
  for (size_t at = 12; at + 8 <= d.size();) {
    std::string tag(d.begin() + static_cast<long>(at), d.begin() + static_cast<long>(at) + 4);
    size_t size = u32(at + 4);
    // A chunk that claims more bytes than the file holds marks a truncated file.
    if (at + 8 + size > d.size()) return false;
    if (tag == "fmt ") {
      out.format = static_cast<int>(u16(at + 8));
      out.channels = static_cast<int>(u16(at + 10));
      out.rate = static_cast<int>(u32(at + 12));
      out.bits = static_cast<int>(u16(at + 22));
    } else if (tag == "data") {
      // Still 0 when no "fmt " chunk came first, so this also rejects the wrong chunk order.
      if (out.bits != 16) return false;
      for (size_t i = 0; i + 1 < size; i += 2)
        out.samples.push_back(static_cast<int16_t>(u16(at + 8 + i)) / 32768.0f);
      return true;
    }
    // Chunks are padded to an even length and the size leaves the pad byte out: a size of 5 moves
    // on by 14.
    at += 8 + size + (size & 1);
  }
  return false;
}

bool ReadOgg(const fs::path& path, Sound& out) {
  short* data = nullptr;
  // The result counts frames per channel, hence the multiplication by channels below; a failure is
  // negative.
  int frames = stb_vorbis_decode_filename(path.c_str(), &out.channels, &out.rate, &data);
  if (frames <= 0 || !data) return false;
  out.samples.assign(data, data + static_cast<size_t>(frames) * out.channels);
  for (auto& s : out.samples)
    s /= 32768.0f;
  // The decoder allocates the buffer with malloc and leaves it to the caller, so it is freed once
  // the samples are copied.
  std::free(data);
  out.bits = 16;
  return true;
}

struct Levels {
  double peak = 0, rms = 0, dc = 0;
};

// Levels of frames [first, last) over all channels.
Levels Measure(const Sound& s, size_t first, size_t last) {
  Levels l;
  size_t c = static_cast<size_t>(s.channels);
  double sum = 0, squares = 0;
  for (size_t i = first * c; i < last * c; ++i) {
    l.peak = std::max(l.peak, static_cast<double>(std::abs(s.samples[i])));
    sum += s.samples[i];
    squares += static_cast<double>(s.samples[i]) * s.samples[i];
  }
  // The range must hold at least one frame: with n at 0, rms and dc would be NaN.
  double n = static_cast<double>((last - first) * c);
  l.rms = std::sqrt(squares / n);
  l.dc = sum / n;
  return l;
}

double Db(double x) {
  // The floor keeps digital silence at -180 dB instead of minus infinity. An amplitude of 0.5
  // gives about -6 dB.
  return 20.0 * std::log10(std::max(x, 1e-9));
}

struct EffectCase {
  const char* name;
  bool loop;
};

// Every effect the screens, workshop and tools are wired to.
const EffectCase kEffects[] = {
    {"button", false},
    {"screen_show", false},
    {"screen_hide", false},
    {"money", false},
    {"part_attach", false},
    {"part_detach", false},
    {"part_repair", false},
    {"catalogue_page", false},
    {"complete_repair", false},
    {"car_engine", false},
    {"engine_starter", false},
    {"engine_run", true},
    {"impact_wrench_hit", false},
    {"impact_wrench_miss", false},
    {"paint_spray", false},
    {"levelup", false},
    {"tool_apply", false},
    {"suspension_change", false},
};

TEST(ContentSounds, EffectsAreSmallCleanMonoClips) {
  for (const auto& e : kEffects) {
    SCOPED_TRACE(e.name);
    fs::path path = kAssets / "Sounds" / (std::string(e.name) + ".wav");
    ASSERT_TRUE(fs::exists(path));
    EXPECT_LE(fs::file_size(path), 100u * 1024u);
    Sound s;
    ASSERT_TRUE(ReadWav(path, s));
    EXPECT_EQ(s.format, 1) << "PCM";
    EXPECT_EQ(s.channels, 1);
    EXPECT_TRUE(s.rate == 22050 || s.rate == 44100) << s.rate;
    // At 22050 Hz this asks for more than 1102 frames. It is fatal because Measure, front() and
    // back() below need samples.
    ASSERT_GT(s.Frames(), static_cast<size_t>(s.rate / 20)) << "shorter than 50 ms";

    Levels l = Measure(s, 0, s.Frames());
    EXPECT_LT(Db(l.peak), -0.5) << "clipping or no headroom";
    EXPECT_GT(Db(l.peak), -14.0) << "too quiet";
    EXPECT_GT(Db(l.rms), -32.0);
    EXPECT_LT(Db(l.rms), -10.0);
    EXPECT_LT(std::abs(l.dc), 0.005) << "DC offset";

    const std::vector<float>& x = s.samples;
    float first = x.front(), last = x.back();
    if (e.loop) {
      // Across the wrap the wave bends no more sharply than it usually does inside the clip:
      // the second difference there is within the clip's 90th percentile.
      auto bend = [](float a, float b, float c) { return std::abs(a - 2 * b + c); };
      std::vector<float> bends;
      for (size_t i = 2; i < x.size(); ++i)
        bends.push_back(bend(x[i], x[i - 1], x[i - 2]));
      // Puts at the 90% index the value a full sort would put there, index 900 of 1000. The bends
      // lose their time order, so only that element is read afterwards.
      std::nth_element(bends.begin(), bends.begin() + bends.size() * 9 / 10, bends.end());
      float usual = bends[bends.size() * 9 / 10];
      size_t n = x.size();
      // Two triples straddle the wrap: the last two samples with the first, then the last with the
      // first two.
      EXPECT_LE(bend(x[0], x[n - 1], x[n - 2]), usual) << "seam at the loop point";
      EXPECT_LE(bend(x[1], x[0], x[n - 1]), usual) << "seam at the loop point";
    } else {
      EXPECT_LT(std::abs(first), 0.01f) << "click at the start";
      EXPECT_LT(std::abs(last), 0.01f) << "click at the end";
    }
  }
}

TEST(ContentSounds, ReadmeListsExactlyTheShippedEffects) {
  std::ifstream file(kAssets / "Sounds" / "README.md");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::set<std::string> shipped;
  for (const auto& entry : fs::directory_iterator(kAssets / "Sounds"))
    if (entry.path().extension() == ".wav") shipped.insert(entry.path().filename().string());
  for (const auto& e : kEffects)
    EXPECT_EQ(shipped.count(std::string(e.name) + ".wav"), 1u) << e.name;
  // The bars and spaces make a name match only as a whole table cell. A README that cannot be
  // opened reads as empty text, so each shipped file fails here.
  for (const auto& f : shipped)
    EXPECT_NE(text.find("| " + f + " |"), std::string::npos) << f;
}

TEST(ContentSounds, MusicTracksAreLevelledStereoWithQuietEnds) {
  const char* tracks[] = {"garage_groove", "lofi_break", "sunny_tune_up"};
  for (const char* name : tracks) {
    SCOPED_TRACE(name);
    fs::path path = kAssets / "Music" / (std::string(name) + ".ogg");
    ASSERT_TRUE(fs::exists(path));
    EXPECT_LE(fs::file_size(path), 1536u * 1024u);
    Sound s;
    ASSERT_TRUE(ReadOgg(path, s));
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.rate, 44100);
    double seconds = static_cast<double>(s.Frames()) / s.rate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 95.0);

    Levels all = Measure(s, 0, s.Frames());
    EXPECT_LT(Db(all.peak), -0.1) << "clipping after decoding";
    EXPECT_GT(Db(all.rms), -22.0);
    EXPECT_LT(Db(all.rms), -12.0);
    EXPECT_LT(std::abs(all.dc), 0.002);
    // Starts from silence and fades out, so one track runs into the next without a click.
    size_t tenMs = static_cast<size_t>(s.rate / 100);
    // At 44100 Hz tenMs is 441 frames; the fade-out check takes ten of these, the last 100 ms.
    EXPECT_LT(Db(Measure(s, 0, tenMs).rms), -40.0);
    EXPECT_LT(Db(Measure(s, s.Frames() - 10 * tenMs, s.Frames()).rms), -45.0);
    // And is not just a fade: the middle minute holds up.
    size_t step = static_cast<size_t>(s.rate) * 5;
    // Five-second windows that leave out both ends: a 60 s track is measured from 5 s to 50 s, as
    // the window starting at 50 s would touch the limit of 55 s.
    for (size_t at = step; at + step < s.Frames() - step; at += step)
      EXPECT_GT(Db(Measure(s, at, at + step).rms), -30.0) << "dropout near " << at / s.rate << " s";
  }
}

}  // namespace
