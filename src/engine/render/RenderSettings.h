#pragma once
// How the window's renderer should draw, as the player chose it, and what the renderer found
// out about the device. Low quality is the cheap path for software rasterisers and weak
// phones: no multisampling, a four-tap shadow filter, and lighting with the reflections and
// highlights folded into fewer instructions. High quality is the full look. Automatic picks low
// on a software renderer and high on a GPU.
#include <cstdint>
#include <string_view>

namespace engine {

enum class RenderQuality : int32_t { Automatic = 0, Low = 1, High = 2 };

struct RenderSettings {
  RenderQuality quality = RenderQuality::Automatic;
  // Set by the renderer when it starts: the GL driver draws on the CPU.
  bool softwareRenderer = false;

  // Low or High: what is drawn now.
  RenderQuality Effective() const {
    if (quality == RenderQuality::Low || quality == RenderQuality::High) return quality;
    return softwareRenderer ? RenderQuality::Low : RenderQuality::High;
  }
};

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU (Mesa's llvmpipe and
// softpipe, SwiftShader, the generic software rasterisers).
bool IsSoftwareRenderer(std::string_view glRenderer);

}  // namespace engine
