// The drawing quality: what automatic picks, and which GL renderers count as software.
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"

namespace {

using engine::RenderQuality;
using engine::RenderSettings;

// An explicit Low or High wins whatever the renderer is; the software flag decides only for
// Automatic or for a number outside the enum. So Automatic on a software renderer draws Low, while
// High on the same renderer stays High.
TEST(RenderSettings, AutomaticIsLowOnlyOnASoftwareRenderer) {
  const struct {
    RenderQuality chosen;
    bool software;
    RenderQuality drawn;
  } cases[] = {
      {RenderQuality::Automatic, true, RenderQuality::Low},
      {RenderQuality::Automatic, false, RenderQuality::High},
      {RenderQuality::Low, false, RenderQuality::Low},
      {RenderQuality::High, true, RenderQuality::High},
      {static_cast<RenderQuality>(9), false, RenderQuality::High},  // not a quality: automatic
  };
  for (const auto& c : cases) {
    RenderSettings s;
    s.quality = c.chosen;
    s.softwareRenderer = c.software;
    EXPECT_EQ(s.Effective(), c.drawn) << static_cast<int>(c.chosen) << " " << c.software;
  }
}

TEST(RenderSettings, SoftwareRenderersAreKnownByTheirNames) {
  for (const char* name :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Google SwiftShader",
        "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader)",
        "Software Rasterizer", "Mesa X11 swrast"})
    EXPECT_TRUE(engine::IsSoftwareRenderer(name)) << name;
  // The AMD name mentions LLVM just as llvmpipe's own name does, so matching on LLVM alone would
  // take a real GPU for software. An empty name counts as hardware too.
  for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Adreno (TM) 640",
                           "Mali-G78", "Apple GPU", "AMD Radeon RX 6600 (navi23, LLVM 15.0.7)", ""})
    EXPECT_FALSE(engine::IsSoftwareRenderer(name)) << name;
}

}  // namespace
