#pragma once
// Draws the scene's cameras with OpenGL ES 3: lit materials (colour, metallic, glossiness,
// picture), one directional light with soft shadows from a shadow map plus ambient, lines,
// transparent surfaces after opaque ones (opaque ones nearest first, so hidden surfaces are not
// shaded; meshes outside the camera's view are not drawn), layer masks and clip planes per
// camera, and cameras that draw into a render target. Meshes go to the GPU once (GlResources);
// the lists walked every frame keep their capacity, so drawing does not allocate. The shadow
// map draws only what moved (GlShadowMap).
//
// Two qualities (RenderSettings): high is the full shader, a 2048 shadow map with a 16-tap
// filter and 4x multisampling (GlScreenBuffer); low, for software rasterisers, has no
// multisampling, a 1024 map with a 4-tap filter whose shadows follow movements over 2 cm, a
// cheaper shader for glossy materials and per-vertex lighting for matte ones. The shaders of
// a quality are built the first time they are used.
#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneServices.h"
#include "engine/sdl/GlProgram.h"
#include "engine/sdl/GlResources.h"
#include "engine/sdl/GlScreenBuffer.h"
#include "engine/sdl/GlShadowMap.h"

namespace engine {

class Scene;
class Camera;
class Light;
struct Color;

class GlRenderer : public OffscreenRenderer {
 public:
  static constexpr int kShadowMapSize = 2048;
  static constexpr int kLowShadowMapSize = 1024;
  // At low quality a shadow follows its caster once it moved this far (metres).
  static constexpr float kLowShadowTolerance = 0.02f;

  GlRenderer() = default;
  ~GlRenderer() override;

  // Needs the GL context current. False with `error` set when a shader does not build.
  bool Init(std::string* error);
  // The driver's name for the GPU, and whether it rasterises on the CPU.
  const std::string& RendererName() const { return rendererName_; }
  bool SoftwareRenderer() const { return software_; }
  // High quality multisamples the screen unless this is off (a phone's browser at two or more
  // device pixels per CSS pixel, where edges are fine already and the samples cost the most).
  void SetMultisampling(bool on) { multisampling_ = on; }

  // One frame: cameras with targets first, then the screen's cameras by depth, into a screen
  // of `screenPixels`, at `quality` (Low or High). Without a screen camera the screen is
  // cleared to `background`.
  void DrawScene(const Scene& scene, const glm::ivec2& screenPixels, const Color& background,
                 RenderQuality quality = RenderQuality::High);
  // Draws one camera into its target at once (the rooms' off-screen car pictures).
  void DrawNow(const Camera& camera) override;

  GlResources& Resources() { return resources_; }
  // Drops GPU copies of what nobody holds any more; the window calls it now and then.
  void Sweep() { resources_.Sweep(); }

  // Draw calls of the last DrawScene (for the benchmark's note), and the shadow map's passes.
  int DrawCalls() const { return drawCalls_; }
  const GlShadowMap& Shadows() const { return shadows_; }

 private:
  struct LightSetup {
    glm::vec3 direction{0.3f, -1.0f, 0.5f};
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.35f, 0.35f, 0.4f};
    glm::mat4 viewProjection{1.0f};
    bool shadow = false;
    float softness = 0.0f;  // penumbra step in shadow-map texture units
    Light::Room room;       // what glossy surfaces mirror, when the room is known
  };

  struct SurfaceProgram {
    GlProgram program;
    struct Uniforms {
      GLint model, normalMatrix, viewProjection, lightViewProjection, color, colorLinear, metallic,
          glossiness, shininess, unlit, hasTexture, flipV, texture, lightDirection, lightColor,
          lightLinear, ambient, cameraPosition, hasShadow, shadowMap, shadowSoftness, hasRoom,
          roomMin, roomMax, roomPanels, roomPanelHalf, roomBars;
    } u{};
  };

  bool BuildSurface(SurfaceProgram& surface, const char* vertex, const char* fragment,
                    std::string* error);
  // The program for a material at a quality; null when the quality draws with the one in use.
  SurfaceProgram& Surface(RenderQuality quality);
  SurfaceProgram* Matte();
  void Use(SurfaceProgram& surface, const glm::mat4& viewProjection, const glm::vec3& eye);
  void DrawCamera(const Scene& scene, const Camera& camera, const glm::ivec2& screenPixels);
  void SetupLight(const Camera& camera);
  void SurfacePass(const glm::mat4& viewProjection, const glm::vec3& eye);
  void LinePass(const glm::mat4& viewProjection, const glm::vec3& eye);
  void ReadBack(RenderTarget& target, int width, int height);

  SurfaceProgram high_;
  SurfaceProgram low_;
  SurfaceProgram lowMatte_;
  SurfaceProgram* surface_ = &high_;
  bool lowFailed_ = false;
  bool highFailed_ = false;
  bool linesFailed_ = false;
  bool matteFailed_ = false;
  GlShadowMap shadows_;
  GlProgram lines_;
  GlResources resources_;
  RenderQueue queue_;
  GlScreenBuffer screen_;
  bool multisampling_ = true;
  std::vector<Camera*> cameras_;
  std::vector<const MeshDraw*> casters_;  // this camera's shadow casters
  std::vector<uint32_t> order_;           // the queue's meshes in drawing order
  std::vector<float> depths_;             // squared distance of each of them from the camera
  std::vector<float> lineVertices_;
  GLuint shadowTexture_ = 0;  // what the surfaces sample this camera
  GLuint screenFramebuffer_ = 0;
  RenderQuality quality_ = RenderQuality::High;
  std::string rendererName_;
  bool software_ = false;
  GLuint lineVao_ = 0;
  GLuint lineVbo_ = 0;
  size_t lineVboBytes_ = 0;
  LightSetup light_;
  int drawCalls_ = 0;
  bool ready_ = false;
  GLint lineViewProjection_ = -1;
};

}  // namespace engine
