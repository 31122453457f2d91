// A look at a finished sound without listening: a spectrogram picture (time across, pitch up,
// log frequency from 40 Hz to 11 kHz) with the level curve drawn under it.
#include "Inspect.h"

#include <stb_image_write.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace soundgen {

namespace {

// Reads our own 16-bit PCM WAV files (any channel count; mixed down to mono).
bool ReadWav(const std::string& path, Mono& out, int& rate) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, which the size check below turns into
  // false.
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(d[at] | (d[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  if (d.size() < 44 || std::string(d.begin(), d.begin() + 4) != "RIFF") return false;
  int channels = 1;
  // Chunks start at byte 12, after the RIFF tag, the file size and the form type. The walk ends at
  // the first data chunk, so the format chunk must come before it to have effect.
  for (size_t at = 12; at + 8 <= d.size();) {
    std::string tag(d.begin() + static_cast<std::ptrdiff_t>(at),
                    d.begin() + static_cast<std::ptrdiff_t>(at + 4));
    size_t size = u32(at + 4);
    if (tag == "fmt ") {
      channels = static_cast<int>(u16(at + 10));
      rate = static_cast<int>(u32(at + 12));
    } else if (tag == "data") {
      // A data size larger than the file is cut to the bytes present, and an incomplete last frame
      // is dropped: 10 bytes of stereo give 2 frames.
      size_t frames = std::min(size, d.size() - at - 8) / (2 * static_cast<size_t>(channels));
      out.assign(frames, 0.0f);
      for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
          // The cast restores the sign: 0xFFFF becomes -1.
          auto v = static_cast<int16_t>(u16(at + 8 + (i * channels + c) * 2));
          out[i] += static_cast<float>(v) / 32768.0f / static_cast<float>(channels);
        }
      return true;
    }
    // RIFF pads chunks to an even length, so a chunk of 5 bytes advances by 14.
    at += 8 + size + (size & 1);
  }
  return false;
}

bool ReadOgg(const std::string& path, Mono& out, int& rate) {
  int channels = 0;
  short* data = nullptr;
  int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
  if (frames <= 0 || !data) return false;
  out.assign(static_cast<size_t>(frames), 0.0f);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      out[static_cast<size_t>(i)] +=
          static_cast<float>(data[i * channels + c]) / 32768.0f / static_cast<float>(channels);
  // The decoder allocates the samples with malloc and leaves freeing them to the caller.
  std::free(data);
  return true;
}

}  // namespace

bool Inspect(const std::string& input, const std::string& png) {
  Mono s;
  int rate = 0;
  bool ogg = input.size() > 4 && input.substr(input.size() - 4) == ".ogg";
  // Empty audio is refused here because the window length below would be zero and is used as a
  // divisor.
  if (!(ogg ? ReadOgg(input, s, rate) : ReadWav(input, s, rate)) || s.empty()) {
    std::fprintf(stderr, "cannot read %s\n", input.c_str());
    return false;
  }
  const int width = 800, bins = 160, levelRows = 60;
  const int height = bins + levelRows;
  // A sound shorter than 2048 samples is analysed whole, so all columns then show the same window.
  const size_t window = std::min<size_t>(2048, s.size());
  std::vector<uint8_t> img(static_cast<size_t>(width) * height * 3, 0);
  for (int x = 0; x < width; ++x) {
    // Spreads the window starts so that column 0 begins at the first sample and column 799 ends at
    // the last one.
    size_t start = (s.size() - window) * static_cast<size_t>(x) / std::max(1, width - 1);
    double level = 0;
    for (size_t i = 0; i < window; ++i)
      level += static_cast<double>(s[start + i]) * s[start + i];
    level = std::sqrt(level / static_cast<double>(window));
    for (int b = 0; b < bins; ++b) {
      // Goertzel at a log-spaced frequency, Hann-windowed.
      double hz = 40.0 * std::pow(11000.0 / 40.0, static_cast<double>(b) / (bins - 1));
      // Skips pitches too close to half the sample rate. At 22050 Hz the limit is 10584 Hz, so the
      // top two rows stay black.
      if (hz > rate * 0.48) continue;
      // w is the Goertzel coefficient; s1 and s2 hold the last two filter outputs and start afresh
      // for each pitch.
      double w = 2 * std::cos(2 * kPi * hz / rate), s1 = 0, s2 = 0;
      for (size_t i = 0; i < window; ++i) {
        double hann =
            0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(window));
        double v = s[start + i] * hann + w * s1 - s2;
        s2 = s1, s1 = v;
      }
      // Rounding can push the power slightly below zero, hence the clamp before the square root.
      double mag =
          std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - w * s1 * s2)) / static_cast<double>(window);
      double db = 20 * std::log10(mag + 1e-9);
      // Maps -90 dB to 0 and -20 dB to 1, so -55 dB gives 0.5. The 1e-9 above keeps silence away
      // from log10(0).
      double v = std::clamp((db + 90.0) / 70.0, 0.0, 1.0);
      // Image rows run downwards, so b is flipped to put low pitches at the bottom.
      uint8_t* p = &img[(static_cast<size_t>(bins - 1 - b) * width + x) * 3];
      p[0] = static_cast<uint8_t>(255 * std::min(1.0, v * 1.6));
      p[1] = static_cast<uint8_t>(255 * std::clamp(v * 1.6 - 0.5, 0.0, 1.0));
      // Silence comes out dark blue (0, 0, 60) and the loudest cells pale yellow (255, 255, 122).
      p[2] = static_cast<uint8_t>(255 * std::clamp(v - 0.2, 0.0, 1.0) * 0.6 + 60 * (1 - v));
    }
    // Level strip: RMS in dBFS from -60 (bottom) to 0 (top).
    double db = 20 * std::log10(level + 1e-9);
    // A level of -30 dB fills 30 of the 60 rows.
    int bar = static_cast<int>(std::clamp((db + 60.0) / 60.0, 0.0, 1.0) * levelRows);
    for (int r = 0; r < levelRows; ++r) {
      uint8_t* p = &img[(static_cast<size_t>(height - 1 - r) * width + x) * 3];
      uint8_t v = r < bar ? 200 : 20;
      p[0] = p[1] = p[2] = v;
    }
  }
  return stbi_write_png(png.c_str(), width, height, 3, img.data(), width * 3) != 0;
}

}  // namespace soundgen
