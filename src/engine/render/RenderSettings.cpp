/*
 * Recognises a CPU rasteriser by searching the lower-cased renderer string for known names, so
 * case and surrounding text do not matter.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

bool IsSoftwareRenderer(std::string_view glRenderer) {
  std::string lower(glRenderer);
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "swiftshader", "software", "swrast", "lavapipe"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace engine
