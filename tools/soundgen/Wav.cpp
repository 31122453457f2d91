/*
 * Turns float samples into 16-bit PCM and writes them as a WAV file. Both public functions convert
 * through ToPcm, the stereo one interleaving left and right, and pass the result to Write. That
 * builds the header and data in memory byte by byte, so the output is little-endian on any
 * machine, then writes it in one go.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(tag[i]));
}

int16_t ToPcm(float x) {
  // Clamping comes before the cast, which could not hold larger values: 1.5 becomes 32767 and -1
  // becomes -32767.
  double v = std::round(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
  return static_cast<int16_t>(v);
}

bool Write(const std::string& path, const std::vector<int16_t>& interleaved, int channels,
           int rate) {
  uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: the 44-byte header minus 8.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint32_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  // Bytes per second: 44100 Hz in stereo gives 176400.
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint32_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (int16_t s : interleaved)
    Put16(out, static_cast<uint16_t>(s));
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // False if the file could not be opened or the write failed.
  return static_cast<bool>(file);
}

}  // namespace

bool WriteWavMono(const std::string& path, const Mono& samples, int rate) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
  return Write(path, pcm, 1, rate);
}

bool WriteWavStereo(const std::string& path, const Stereo& samples, int rate) {
  std::vector<int16_t> pcm(samples.Size() * 2);
  for (size_t i = 0; i < samples.Size(); ++i) {
    pcm[2 * i] = ToPcm(samples.left[i]);
    pcm[2 * i + 1] = ToPcm(samples.right[i]);
  }
  return Write(path, pcm, 2, rate);
}

}  // namespace soundgen
