// OGG Vorbis clips, decoded whole by stb_vorbis (its implementation is in the system's libstb).
#include <cstdlib>

#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string name,
                                                    std::span<const uint8_t> bytes,
                                                    std::string* error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "not an OGG Vorbis file";
    return nullptr;
  }
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &rate, &decoded);
  if (frames < 0 || decoded == nullptr || channels < 1 || rate < 1) {
    std::free(decoded);
    if (error) *error = "not a readable OGG Vorbis file";
    return nullptr;
  }
  // Mono stays mono; anything wider keeps its first two channels (front left and right).
  const int kept = channels == 1 ? 1 : 2;
  std::vector<int16_t> pcm(static_cast<size_t>(frames) * static_cast<size_t>(kept));
  for (size_t f = 0; f < static_cast<size_t>(frames); ++f)
    for (size_t c = 0; c < static_cast<size_t>(kept); ++c)
      pcm[f * static_cast<size_t>(kept) + c] = decoded[f * static_cast<size_t>(channels) + c];
  std::free(decoded);
  return std::make_shared<AudioClip>(std::move(name), rate, kept, std::move(pcm));
}

}  // namespace engine
