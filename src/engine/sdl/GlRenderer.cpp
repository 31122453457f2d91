/*
 * Draws a scene's cameras with GL: DrawScene picks the quality's shaders, draws the cameras that
 * have a render target and then the screen's. For each, DrawCamera collects the queue, sets up the
 * light and its shadow map, and runs the surface pass followed by the line pass. Those steps share
 * queue_, light_ and casters_, which hold one camera's data at a time, so their order matters.
 * Shader programs are built when first needed, with a remembered failure leading to another
 * program. Init must have succeeded before anything is drawn.
 */
#include "engine/sdl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GlShaders.h"

namespace engine {

namespace {

glm::vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

// A display colour channel as linear light (the shaders' gamma of 2.2).
float ToLinear(float c) {
  // The floor at 0 keeps pow from a negative base, which would give NaN. A channel of 0.5 becomes
  // about 0.22.
  return std::pow(std::max(c, 0.0f), 2.2f);
}

// A mesh that is flat along y (a floor, a decal) casts no shadow worth a shadow map's space.
bool CastsShadow(const MeshDraw& d) {
  if (!d.renderer->castShadows || d.transparent) return false;
  // The size is the mesh's own, before the node's scale. A decal of 2 by 2 and 0.01 high fails
  // both tests and casts nothing; a coin 0.1 wide and 0.01 high passes the first, as 0.01 is more
  // than 0.002.
  const glm::vec3 size = d.mesh->GetBounds().Size();
  return size.y > 0.02f * std::max(size.x, size.z) || size.y > 0.05f;
}

// The six planes of a view-projection's frustum, facing inwards.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
  // Transposing makes t[i] the i-th row of m. A point is inside when -w <= x <= w, and likewise
  // for y and z, so the last row plus or minus another one is a plane that gives 0 or more inside.
  // The planes are not normalised: only the sign is used.
  const glm::mat4 t = glm::transpose(m);
  return {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

// Whether a mesh placed by `world` lies wholly outside the frustum (its box in the world
// misses one of the planes).
bool Outside(const std::array<glm::vec4, 6>& planes, const Mesh& mesh, const glm::mat4& world) {
  const Bounds& local = mesh.GetBounds();
  // A mesh without bounds cannot be judged, so it is kept.
  if (local.Empty()) return false;
  Bounds box;
  // The bits of i choose the corner: 5 is binary 101 and takes the largest x, the smallest y and
  // the largest z. The box around the turned corners may be larger than the mesh, which errs
  // towards drawing it.
  for (int i = 0; i < 8; ++i)
    box.Add(glm::vec3(world * glm::vec4((i & 1) ? local.max.x : local.min.x,
                                        (i & 2) ? local.max.y : local.min.y,
                                        (i & 4) ? local.max.z : local.min.z, 1.0f)));
  for (const glm::vec4& p : planes) {
    // The box's corner farthest along the plane's normal: if even that one is behind the plane,
    // the whole box is. A box that is outside but behind no single plane is still drawn.
    const glm::vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                        p.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return true;
  }
  return false;
}

}  // namespace

GlRenderer::~GlRenderer() {
  // Deleting needs the GL context, so the window has to outlive the renderer; GameWindow declares
  // window_ earlier, which destroys it later.
  if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
  if (lineVbo_) glDeleteBuffers(1, &lineVbo_);
}

bool GlRenderer::BuildSurface(SurfaceProgram& surface, const char* vertex, const char* fragment,
                              std::string* error) {
  if (!surface.program.Build(vertex, fragment, error)) return false;
  const GLuint s = surface.program.Id();
  auto u = [s](const char* name) { return glGetUniformLocation(s, name); };
  // Filled by position, so this order must match the fields of Uniforms. A name the program lacks
  // gives -1, which glUniform calls ignore.
  surface.u = {
      u("uModel"),          u("uNormalMatrix"),   u("uViewProjection"), u("uLightViewProjection"),
      u("uColor"),          u("uColorLinear"),    u("uMetallic"),       u("uGlossiness"),
      u("uShininess"),      u("uUnlit"),          u("uHasTexture"),     u("uFlipV"),
      u("uTexture"),        u("uLightDirection"), u("uLightColor"),     u("uLightLinear"),
      u("uAmbient"),        u("uCameraPosition"), u("uHasShadow"),      u("uShadowMap"),
      u("uShadowSoftness"), u("uHasRoom"),        u("uRoomMin"),        u("uRoomMax"),
      u("uRoomPanels"),     u("uRoomPanelHalf"),  u("uRoomBars")};
  return true;
}

GlRenderer::SurfaceProgram& GlRenderer::Surface(RenderQuality quality) {
  // Falls back in both directions. If low does not build, high is tried, and the other way round;
  // each failure is noted before the next call, so the recursion ends. If neither builds, high_
  // comes back with an Id() of 0, which Init checks.
  const bool low = quality == RenderQuality::Low && !lowFailed_;
  SurfaceProgram& wanted = low ? low_ : high_;
  if (wanted.program.Id()) return wanted;
  std::string error;
  if (low) {
    if (BuildSurface(low_, shaders::kSurfaceVertex, shaders::kSurfaceFragmentLow, &error))
      return low_;
    Log::Error("the low-quality shader does not build; drawing at high quality: " + error);
    lowFailed_ = true;
    return Surface(RenderQuality::High);
  }
  if (!highFailed_ &&
      !BuildSurface(high_, shaders::kSurfaceVertex, shaders::kSurfaceFragment, &error)) {
    Log::Error("the high-quality shader does not build: " + error);
    highFailed_ = true;
  }
  // Without it, the low one (if it builds) draws instead.
  if (highFailed_ && !lowFailed_) return Surface(RenderQuality::Low);
  return high_;
}

GlRenderer::SurfaceProgram* GlRenderer::Matte() {
  // A failed build is not tried again, so the log is not filled frame after frame. With null,
  // SurfacePass draws matte materials with the ordinary program.
  if (matteFailed_) return nullptr;
  if (!lowMatte_.program.Id()) {
    std::string error;
    if (!BuildSurface(lowMatte_, shaders::kSurfaceVertexLowMatte, shaders::kSurfaceFragmentLowMatte,
                      &error)) {
      Log::Error("the low-quality matte shader does not build: " + error);
      matteFailed_ = true;
      return nullptr;
    }
  }
  return &lowMatte_;
}

bool GlRenderer::Init(std::string* error) {
  // glGetString may give null, which a string must not be assigned from.
  if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
    rendererName_ = name;
#ifdef __EMSCRIPTEN__
  // A browser names every renderer "WebKit WebGL"; the device's own name (a software
  // rasteriser or a GPU) comes through the debug-info extension, where the browser offers it.
  constexpr GLenum kUnmaskedRenderer = 0x9246;  // UNMASKED_RENDERER_WEBGL
  if (emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(),
                                        "WEBGL_debug_renderer_info"))
    if (const auto* name = reinterpret_cast<const char*>(glGetString(kUnmaskedRenderer)))
      rendererName_ = name;
#endif
  software_ = IsSoftwareRenderer(rendererName_);
  // Only the programs of the quality that will most likely be drawn are built now (each costs
  // the driver memory and start-up time); the others the first time they are needed.
  const RenderQuality likely = software_ ? RenderQuality::Low : RenderQuality::High;
  if (!Surface(likely).program.Id()) {
    if (error) *error = "no surface shader builds (see the log)";
    return false;
  }
  // Built early to spare the first frame the wait. The result is not needed: without this program
  // drawing still works.
  if (likely == RenderQuality::Low) Matte();
  const bool low = likely == RenderQuality::Low;
  // Size and flag go by the quality as they do in DrawScene, so a first frame of the same quality
  // needs no resize.
  if (!shadows_.Init(low ? kLowShadowMapSize : kShadowMapSize, !low, error)) return false;

  glGenVertexArrays(1, &lineVao_);
  glBindVertexArray(lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glEnableVertexAttribArray(0);
  // A vertex is 7 floats, 28 bytes: the position at byte 0 and the colour at byte 12. LinePass
  // writes them in this order.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  ready_ = true;
  return true;
}

void GlRenderer::DrawScene(const Scene& scene, const glm::ivec2& screenPixels,
                           const Color& background, RenderQuality quality) {
  drawCalls_ = 0;
  if (!ready_) return;
  quality_ = quality == RenderQuality::Low ? RenderQuality::Low : RenderQuality::High;
  // After a failed build this may be the other quality's program, so quality_ alone does not tell
  // which one draws.
  surface_ = &Surface(quality_);
  const int shadowSize = quality_ == RenderQuality::Low ? kLowShadowMapSize : kShadowMapSize;
  if (shadowSize != shadows_.Size() && !shadows_.Resize(shadowSize, quality_ != RenderQuality::Low))
    Log::Error("the shadow map framebuffer is incomplete");
  RenderQueue::Cameras(scene, cameras_);
  bool screenCamera = false;
  for (const Camera* camera : cameras_)
    screenCamera = screenCamera || !camera->target;
  // The multisampled buffer is worth its memory only if a camera draws to the screen at high
  // quality; otherwise it is released, and framebuffer 0 means drawing straight to the window.
  if (quality_ == RenderQuality::High && multisampling_ && screenCamera) {
    screenFramebuffer_ = screen_.Begin(screenPixels);
  } else {
    screen_.Release();
    screenFramebuffer_ = 0;
  }
  // Cameras with a target go first, so screen materials that show those targets have this frame's
  // picture.
  for (const Camera* camera : cameras_)
    if (camera->target && camera->drawEveryFrame) DrawCamera(scene, *camera, screenPixels);
  bool screenCleared = false;
  for (const Camera* camera : cameras_) {
    if (camera->target) continue;
    if (!screenCleared && camera->clear != Camera::Clear::Color) {
      // The lowest screen camera keeps what was there: start from the background.
      glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
      glViewport(0, 0, screenPixels.x, screenPixels.y);
      glClearColor(background.r, background.g, background.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Set for a first camera that clears by itself too, so a later one does not wipe what is
    // already drawn.
    screenCleared = true;
    DrawCamera(scene, *camera, screenPixels);
  }
  if (screenFramebuffer_) {
    // Resolved before DrawScene returns, because GameWindow then draws the interface over the
    // window's own framebuffer.
    screen_.Resolve();
    screenFramebuffer_ = 0;
  }
  // No camera drew to the screen: it still gets the background, or the last frame's remains would
  // show.
  if (!screenCleared) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenPixels.x, screenPixels.y);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
}

void GlRenderer::DrawNow(const Camera& camera) {
  if (!ready_ || !camera.target || !camera.GetScene()) return;
  GLint viewport[4];
  // The viewport is put back afterwards, but the framebuffer becomes the window's, whichever was
  // bound before.
  glGetIntegerv(GL_VIEWPORT, viewport);
  DrawCamera(*camera.GetScene(), camera, {viewport[2], viewport[3]});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void GlRenderer::DrawCamera(const Scene& scene, const Camera& camera,
                            const glm::ivec2& screenPixels) {
  // The order is fixed: SetupLight reads the queue, and casters_ points into its meshes until the
  // next Collect. The shadow map is drawn before the camera's framebuffer is bound, as it has a
  // framebuffer of its own.
  queue_.Collect(scene, camera);
  SetupLight(camera);
  if (light_.shadow)
    shadowTexture_ = shadows_.Update(casters_, light_.viewProjection,
                                     quality_ == RenderQuality::Low ? kLowShadowTolerance : 0.0f,
                                     resources_, drawCalls_);

  glm::ivec2 size = screenPixels;
  if (camera.target) {
    const auto& t = resources_.TargetOf(camera.target);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    size = {t.width, t.height};
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  }
  glViewport(0, 0, size.x, size.y);
  // glClear leaves the depth buffer alone while depth writes are off, so they are turned on first.
  glDepthMask(GL_TRUE);
  if (camera.clear == Camera::Clear::Color) {
    const Color& c = camera.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear == Camera::Clear::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const glm::vec2 sizeF(size);
  const glm::mat4 viewProjection =
      camera.ProjectionMatrix(camera.Aspect(sizeF)) * camera.ViewMatrix();
  const glm::vec3 eye = camera.GetNode()->Position();
  SurfacePass(viewProjection, eye);
  LinePass(viewProjection, eye);

  if (camera.target) {
    // Must come while the target's framebuffer is still bound, since ReadBack reads from the bound
    // one.
    if (camera.target->readBack) ReadBack(*camera.target, size.x, size.y);
    camera.target->MarkDrawn();
  }
}

void GlRenderer::SetupLight(const Camera& camera) {
  (void)camera;
  // Starts afresh, so a camera without a light or casters does not inherit the shadow of the one
  // before.
  light_ = LightSetup{};
  const Light* directional = nullptr;
  // The first directional light in the queue lights the scene; the ambient colour below comes from
  // the first light of whatever type.
  for (const Light* l : queue_.Lights())
    if (l->type == Light::Type::Directional) {
      directional = l;
      break;
    }
  if (!queue_.Lights().empty()) light_.ambient = Rgb(queue_.Lights().front()->ambient);
  if (directional) {
    light_.direction = glm::normalize(directional->GetNode()->Forward());
    light_.color = Rgb(directional->color) * directional->intensity;
    light_.room = directional->room;
  } else {
    light_.direction = glm::normalize(light_.direction);
  }

  // The shadow map covers the shadow casters this camera sees, on a coarse grid, so a caster
  // that moves a little inside it (the bouncing radio) leaves the light where it was.
  Bounds bounds;
  casters_.clear();
  for (const MeshDraw& d : queue_.Meshes())
    if (CastsShadow(d)) {
      bounds.Add(d.renderer->WorldBounds());
      casters_.push_back(&d);
    }
  // light_.shadow is still false here, so DrawCamera skips the shadow map and the shaders are told
  // there is none.
  if (bounds.Empty() || !directional) return;
  constexpr float kGrid = 0.25f;
  // Rounds to the nearest grid point: 1.1 / 0.25 = 4.4 goes to 4, giving 1.0. Small movements
  // mostly give the same centre, and so the same light matrix.
  const glm::vec3 center = glm::round(bounds.Center() / kGrid) * kGrid;
  // Half the box's diagonal with 5% to spare. Rounding moves the centre by at most about 0.22
  // (0.125 on each axis), which the added grid step covers. A diagonal of 4 gives 2 * 1.05 + 0.25
  // = 2.35, and the next line rounds that up to 2.5.
  const float fit = std::max(0.5f, glm::length(bounds.Size()) * 0.5f) * 1.05f + kGrid;
  const float radius = std::ceil(fit / kGrid) * kGrid;
  const glm::vec3 dir = light_.direction;
  // lookAt breaks down when `up` runs along the view direction, so a nearly vertical light takes z
  // instead.
  const glm::vec3 up = std::abs(dir.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye stands two radii back, so the casters lie between one and three radii deep, well
  // within the projection's range of 0.01 to four radii.
  const glm::mat4 view = glm::lookAtLH(center - dir * radius * 2.0f, center, up);
  const glm::mat4 projection =
      glm::orthoLH_NO(-radius, radius, -radius, radius, 0.01f, radius * 4.0f);
  light_.viewProjection = projection * view;
  light_.shadow = true;
  // About 2.5 cm between taps in the world, but never less than a texel.
  light_.softness = std::max(0.025f / (2.0f * radius), 1.0f / static_cast<float>(shadows_.Size()));
}

void GlRenderer::Use(SurfaceProgram& surface, const glm::mat4& viewProjection,
                     const glm::vec3& eye) {
  const SurfaceProgram::Uniforms& u = surface.u;
  surface.program.Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, glm::value_ptr(light_.viewProjection));
  glUniform3fv(u.lightDirection, 1, glm::value_ptr(light_.direction));
  glUniform3fv(u.lightColor, 1, glm::value_ptr(light_.color));
  // The colour goes up in display and linear form, so a shader can use either without a pow of its
  // own.
  const glm::vec3 lightLinear = glm::pow(glm::max(light_.color, glm::vec3(0.0f)), glm::vec3(2.2f));
  glUniform3fv(u.lightLinear, 1, glm::value_ptr(lightLinear));
  glUniform3fv(u.ambient, 1, glm::value_ptr(light_.ambient));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(eye));
  glUniform1i(u.hasShadow, light_.shadow ? 1 : 0);
  glUniform1f(u.shadowSoftness, light_.softness);
  // The texture units SurfacePass binds to: 0 for the material's picture, 1 for the shadow map.
  glUniform1i(u.texture, 0);
  glUniform1i(u.shadowMap, 1);
  // A program without the room's lights (the matte one) has none of these: they are skipped.
  const Light::Room& room = light_.room;
  glUniform1i(u.hasRoom, room.Set() ? 1 : 0);
  glUniform3fv(u.roomMin, 1, glm::value_ptr(room.min));
  glUniform3fv(u.roomMax, 1, glm::value_ptr(room.max));
  glUniform4f(u.roomPanels, room.panelSpacing.x, room.panelSpacing.y, room.panelOffset.x,
              room.panelOffset.y);
  glUniform2fv(u.roomPanelHalf, 1, glm::value_ptr(room.panelHalf));
  glUniform2f(u.roomBars, room.barSpacing, room.brightness);
}

void GlRenderer::SurfacePass(const glm::mat4& viewProjection, const glm::vec3& eye) {
  // The state is set anew on each pass, because LinePass leaves culling off.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glActiveTexture(GL_TEXTURE0);
  // At low quality matte materials are lit per vertex by a program of their own.
  SurfaceProgram* matte = quality_ == RenderQuality::Low && surface_ == &low_ ? Matte() : nullptr;
  // Null, so the first select binds a program and uploads its uniforms.
  SurfaceProgram* current = nullptr;
  // Uniforms belong to a program, so the camera's and the light's values are uploaded at each
  // change of program, and not again while the same one stays in use.
  auto select = [&](SurfaceProgram& wanted) {
    if (current == &wanted) return;
    current = &wanted;
    Use(wanted, viewProjection, eye);
  };

  // What the camera can see: opaque meshes nearest first, so the depth test spares the
  // shading of what they hide; the transparent ones as the queue sorted them, farthest first.
  // (std::sort with the index as the tie-break: stable, and it does not allocate.)
  const auto& meshes = queue_.Meshes();
  const auto planes = FrustumPlanes(viewProjection);
  order_.clear();
  for (uint32_t i = 0; i < meshes.size(); ++i)
    if (!meshes[i].transparent && !Outside(planes, *meshes[i].mesh, meshes[i].world))
      order_.push_back(i);
  // Marks the border in order_: opaque entries before it, transparent ones after. The sort below
  // stops here and leaves the transparent order alone.
  const size_t opaque = order_.size();
  for (uint32_t i = 0; i < meshes.size(); ++i)
    if (meshes[i].transparent && !Outside(planes, *meshes[i].mesh, meshes[i].world))
      order_.push_back(i);
  depths_.resize(meshes.size());
  for (uint32_t i = 0; i < meshes.size(); ++i) {
    const glm::vec3 d = glm::vec3(meshes[i].world[3]) - eye;
    // Squared distances sort the same as distances and need no root. They are measured to the
    // mesh's origin and stored by mesh index, not by place in order_.
    depths_[i] = glm::dot(d, d);
  }
  std::sort(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(opaque),
            [&](uint32_t a, uint32_t b) {
              return depths_[a] != depths_[b] ? depths_[a] < depths_[b] : a < b;
            });

  bool blending = false;
  for (uint32_t index : order_) {
    const MeshDraw& d = meshes[index];
    // Transparent meshes come last, so one switch is enough. They are still tested against depth
    // but do not write it, so they cannot hide one another.
    if (d.transparent && !blending) {
      glEnable(GL_BLEND);
      // Alpha has factors of its own, so a target's alpha adds up as coverage: 0.5 over an empty 0
      // gives 0.5, where the colour's factors would give 0.25.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      blending = true;
    }
    const auto& b = resources_.MeshOf(d.renderer->mesh);
    // The inverse transpose keeps normals at right angles to the surface when the scale differs
    // between axes.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.world)));
    glBindVertexArray(b.vao);
    // The program that last got this mesh's matrices. When a slot changes program within the mesh,
    // they are uploaded again.
    const SurfaceProgram* placed = nullptr;
    for (const SubMesh& sub : d.mesh->SubMeshes()) {
      const Material* m = d.renderer->MaterialAt(static_cast<size_t>(sub.slot));
      if (m == nullptr) continue;  // an empty slot draws nothing
      // The opaque slots draw with the opaque meshes, the transparent ones after them all.
      if (DrawsTransparent(m) != d.transparent) continue;
      // (Unlit ones skip the matte program's lighting of every vertex.)
      const bool isMatte = matte && !m->unlit && m->glossiness <= 0.45f && m->metallic <= 0.5f;
      select(isMatte ? *matte : *surface_);
      const SurfaceProgram::Uniforms& u = current->u;
      if (placed != current) {
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(d.world));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        placed = current;
      }
      glUniform4f(u.color, m->color.r, m->color.g, m->color.b, m->color.a);
      // The matching location is -1 in a program without linear colour; the check saves three pow
      // calls.
      if (u.colorLinear >= 0)
        glUniform3f(u.colorLinear, ToLinear(m->color.r), ToLinear(m->color.g),
                    ToLinear(m->color.b));
      glUniform1f(u.metallic, m->metallic);
      glUniform1f(u.glossiness, m->glossiness);
      // Glossiness becomes an exponent in powers of two: 0 gives 2, 0.5 about 90 and 1 gives 4096.
      // Values outside 0 to 1 are clamped first.
      if (u.shininess >= 0)
        glUniform1f(u.shininess, std::exp2(std::clamp(m->glossiness, 0.0f, 1.0f) * 11.0f + 1.0f));
      glUniform1i(u.unlit, m->unlit ? 1 : 0);
      GLuint texture = 0;
      bool flip = false;
      // A render target takes precedence over a picture. It is not flipped, because GL has already
      // stored it from the bottom row up.
      if (m->renderTarget) {
        texture = resources_.TargetOf(m->renderTarget).color;
      } else if (m->picture) {
        texture = resources_.TextureOf(m->picture);
        flip = true;  // pictures are stored from the top row down
      }
      glUniform1i(u.hasTexture, texture ? 1 : 0);
      glUniform1i(u.flipV, flip ? 1 : 0);
      // A plain texture is bound even when the material has none, so the last material's does not
      // stay on the unit.
      glBindTexture(GL_TEXTURE_2D, texture ? texture : resources_.White());
      // The offset is in bytes: a first index of 36 starts at byte 144.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(sub.firstIndex * sizeof(uint32_t)));
      ++drawCalls_;
    }
  }
  glBindVertexArray(0);
  // Depth writes come back on for what draws next, starting with the lines.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::LinePass(const glm::mat4& viewProjection, const glm::vec3& eye) {
  if (queue_.Lines().empty()) return;
  // Each line is a flat strip of its width turned towards the camera: two triangles.
  lineVertices_.clear();
  for (const LineDraw& l : queue_.Lines()) {
    const Color c = l.line->material ? l.line->material->color : l.line->color;
    const glm::vec3 along = l.b - l.a;
    // The cross product of the line and the view towards its middle is at right angles to both,
    // which turns the strip's flat side to the camera.
    glm::vec3 side = glm::cross(along, (l.a + l.b) * 0.5f - eye);
    const float length = glm::length(side);
    // The product vanishes for a line without length or one pointing straight at the eye; dividing
    // by it below would give no usable strip.
    if (length < 1e-6f) continue;
    // Half the width on each side: a width of 0.1 moves the corners by 0.05 either way.
    side *= 0.5f * l.line->width / length;
    const glm::vec3 corners[6] = {l.a - side, l.a + side, l.b + side,
                                  l.a - side, l.b + side, l.b - side};
    for (const glm::vec3& p : corners)
      lineVertices_.insert(lineVertices_.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
  }
  if (lineVertices_.empty()) return;
  // Built with the first line that is drawn, so scenes without lines do not pay for it. A failure
  // is remembered and lines are then left out.
  if (!lines_.Id()) {
    std::string error;
    if (linesFailed_) return;
    if (!lines_.Build(shaders::kLineVertex, shaders::kLineFragment, &error)) {
      Log::Error("the line shader does not build: " + error);
      linesFailed_ = true;
      return;
    }
    lineViewProjection_ = lines_.Uniform("uViewProjection");
  }
  lines_.Use();
  glUniformMatrix4fv(lineViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  const size_t bytes = lineVertices_.size() * sizeof(float);
  // A line takes 6 * 7 * 4 = 168 bytes. The buffer at least doubles when it is too small, so a
  // slowly growing number of lines does not reallocate it each time, and it does not shrink.
  if (bytes > lineVboBytes_) {
    lineVboBytes_ = std::max(bytes, lineVboBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVboBytes_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), lineVertices_.data());
  // The strips may face either way round, and culling would drop some of them.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices_.size() / 7));
  ++drawCalls_;
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlRenderer::ReadBack(RenderTarget& target, int width, int height) {
  Picture& out = target.pixels;
  out.width = width;
  out.height = height;
  // Four bytes a pixel; a target of the same size reuses the memory from the last time.
  out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  // GL gives the bottom row first; pictures start at the top.
  const size_t row = static_cast<size_t>(width) * 4;
  // Swaps rows from the outside in and stops halfway, or the second half would undo the first.
  // With a height of 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(out.pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                     out.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     out.pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
}

}  // namespace engine
