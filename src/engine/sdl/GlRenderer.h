#pragma once
// Draws the scene's cameras with OpenGL ES 3: lit materials (colour, metallic, glossiness,
// picture), one directional light with soft shadows from a shadow map plus ambient, lines,
// transparent surfaces after opaque ones, layer masks and clip planes per camera, and cameras
// that draw into a render target. Meshes go to the GPU once (GlResources); the lists walked
// every frame keep their capacity, so drawing does not allocate.
#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneServices.h"
#include "engine/sdl/GlProgram.h"
#include "engine/sdl/GlResources.h"

namespace engine {

class Scene;
class Camera;
class Light;
struct Color;

class GlRenderer : public OffscreenRenderer {
 public:
  static constexpr int kShadowMapSize = 2048;

  GlRenderer() = default;
  ~GlRenderer() override;

  // Needs the GL context current. False with `error` set when a shader does not build.
  bool Init(std::string* error);

  // One frame: cameras with targets first, then the screen's cameras by depth, into a screen
  // of `screenPixels`. Without a screen camera the screen is cleared to `background`.
  void DrawScene(const Scene& scene, const glm::ivec2& screenPixels, const Color& background);
  // Draws one camera into its target at once (the rooms' off-screen car pictures).
  void DrawNow(const Camera& camera) override;

  GlResources& Resources() { return resources_; }
  // Drops GPU copies of what nobody holds any more; the window calls it now and then.
  void Sweep() { resources_.Sweep(); }

  // Draw calls of the last DrawScene (for the benchmark's note).
  int DrawCalls() const { return drawCalls_; }

 private:
  struct LightSetup {
    glm::vec3 direction{0.3f, -1.0f, 0.5f};
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.35f, 0.35f, 0.4f};
    glm::mat4 viewProjection{1.0f};
    bool shadow = false;
    float softness = 0.0f;  // penumbra step in shadow-map texture units
    Light::Room room;
  };

  void DrawCamera(const Scene& scene, const Camera& camera, const glm::ivec2& screenPixels);
  void SetupLight(const Camera& camera);
  void ShadowPass();
  void SurfacePass(const glm::mat4& viewProjection, const glm::vec3& eye);
  void LinePass(const glm::mat4& viewProjection, const glm::vec3& eye);
  void ReadBack(RenderTarget& target, int width, int height);

  GlProgram surface_;
  GlProgram shadow_;
  GlProgram lines_;
  GlResources resources_;
  RenderQueue queue_;
  std::vector<Camera*> cameras_;
  std::vector<float> lineVertices_;
  GLuint shadowMap_ = 0;
  GLuint shadowFramebuffer_ = 0;
  GLuint lineVao_ = 0;
  GLuint lineVbo_ = 0;
  size_t lineVboBytes_ = 0;
  LightSetup light_;
  int drawCalls_ = 0;
  bool ready_ = false;

  struct SurfaceUniforms {
    GLint model, normalMatrix, viewProjection, lightViewProjection, color, metallic, glossiness,
        unlit, hasTexture, flipV, texture, lightDirection, lightColor, ambient, cameraPosition,
        hasShadow, shadowMap, shadowSoftness, hasRoom, roomMin, roomMax, roomPanels, roomPanelHalf,
        roomBars;
  } su_{};
  GLint shadowModel_ = -1;
  GLint shadowLightViewProjection_ = -1;
  GLint lineViewProjection_ = -1;
};

}  // namespace engine
