#include "engine/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GlShaders.h"

namespace engine {

namespace {

glm::vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

// A mesh that is flat along y (a floor, a decal) casts no shadow worth a shadow map's space.
bool CastsShadow(const MeshDraw& d) {
  if (!d.renderer->castShadows || d.transparent) return false;
  const glm::vec3 size = d.mesh->GetBounds().Size();
  return size.y > 0.02f * std::max(size.x, size.z) || size.y > 0.05f;
}

}  // namespace

GlRenderer::~GlRenderer() {
  if (shadowMap_) glDeleteTextures(1, &shadowMap_);
  if (shadowFramebuffer_) glDeleteFramebuffers(1, &shadowFramebuffer_);
  if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
  if (lineVbo_) glDeleteBuffers(1, &lineVbo_);
}

bool GlRenderer::Init(std::string* error) {
  if (!surface_.Build(shaders::kSurfaceVertex, shaders::kSurfaceFragment, error)) return false;
  if (!shadow_.Build(shaders::kShadowVertex, shaders::kShadowFragment, error)) return false;
  if (!lines_.Build(shaders::kLineVertex, shaders::kLineFragment, error)) return false;
  const GLuint s = surface_.Id();
  auto u = [s](const char* name) { return glGetUniformLocation(s, name); };
  su_ = {u("uModel"),      u("uNormalMatrix"),  u("uViewProjection"), u("uLightViewProjection"),
         u("uColor"),      u("uMetallic"),      u("uGlossiness"),     u("uUnlit"),
         u("uHasTexture"), u("uFlipV"),         u("uTexture"),        u("uLightDirection"),
         u("uLightColor"), u("uAmbient"),       u("uCameraPosition"), u("uHasShadow"),
         u("uShadowMap"),  u("uShadowSoftness")};
  shadowModel_ = shadow_.Uniform("uModel");
  shadowLightViewProjection_ = shadow_.Uniform("uLightViewProjection");
  lineViewProjection_ = lines_.Uniform("uViewProjection");

  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    if (error) *error = "the shadow map framebuffer is incomplete";
    return false;
  }

  glGenVertexArrays(1, &lineVao_);
  glBindVertexArray(lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  ready_ = true;
  return true;
}

void GlRenderer::DrawScene(const Scene& scene, const glm::ivec2& screenPixels,
                           const Color& background) {
  drawCalls_ = 0;
  if (!ready_) return;
  RenderQueue::Cameras(scene, cameras_);
  bool screenCleared = false;
  for (const Camera* camera : cameras_)
    if (camera->target && camera->drawEveryFrame) DrawCamera(scene, *camera, screenPixels);
  for (const Camera* camera : cameras_) {
    if (camera->target) continue;
    if (!screenCleared && camera->clear != Camera::Clear::Color) {
      // The lowest screen camera keeps what was there: start from the background.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, screenPixels.x, screenPixels.y);
      glClearColor(background.r, background.g, background.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    screenCleared = true;
    DrawCamera(scene, *camera, screenPixels);
  }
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
  glGetIntegerv(GL_VIEWPORT, viewport);
  DrawCamera(*camera.GetScene(), camera, {viewport[2], viewport[3]});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void GlRenderer::DrawCamera(const Scene& scene, const Camera& camera,
                            const glm::ivec2& screenPixels) {
  queue_.Collect(scene, camera);
  SetupLight(camera);
  if (light_.shadow) ShadowPass();

  glm::ivec2 size = screenPixels;
  if (camera.target) {
    const auto& t = resources_.TargetOf(camera.target);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    size = {t.width, t.height};
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, size.x, size.y);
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
    if (camera.target->readBack) ReadBack(*camera.target, size.x, size.y);
    camera.target->MarkDrawn();
  }
}

void GlRenderer::SetupLight(const Camera& camera) {
  (void)camera;
  light_ = LightSetup{};
  const Light* directional = nullptr;
  for (const Light* l : queue_.Lights())
    if (l->type == Light::Type::Directional) {
      directional = l;
      break;
    }
  if (!queue_.Lights().empty()) light_.ambient = Rgb(queue_.Lights().front()->ambient);
  if (directional) {
    light_.direction = glm::normalize(directional->GetNode()->Forward());
    light_.color = Rgb(directional->color) * directional->intensity;
  } else {
    light_.direction = glm::normalize(light_.direction);
  }

  // The shadow map covers the shadow casters this camera sees.
  Bounds casters;
  for (const MeshDraw& d : queue_.Meshes())
    if (CastsShadow(d)) casters.Add(d.renderer->WorldBounds());
  if (casters.Empty() || !directional) return;
  const glm::vec3 center = casters.Center();
  const float radius = std::max(0.5f, glm::length(casters.Size()) * 0.5f) * 1.05f;
  const glm::vec3 dir = light_.direction;
  const glm::vec3 up = std::abs(dir.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAtLH(center - dir * radius * 2.0f, center, up);
  const glm::mat4 projection =
      glm::orthoLH_NO(-radius, radius, -radius, radius, 0.01f, radius * 4.0f);
  light_.viewProjection = projection * view;
  light_.shadow = true;
  // About 2.5 cm between taps in the world, but never less than a texel.
  light_.softness = std::max(0.025f / (2.0f * radius), 1.0f / kShadowMapSize);
}

void GlRenderer::ShadowPass() {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  shadow_.Use();
  glUniformMatrix4fv(shadowLightViewProjection_, 1, GL_FALSE,
                     glm::value_ptr(light_.viewProjection));
  for (const MeshDraw& d : queue_.Meshes()) {
    if (!CastsShadow(d)) continue;
    const auto& b = resources_.MeshOf(d.renderer->mesh);
    glUniformMatrix4fv(shadowModel_, 1, GL_FALSE, glm::value_ptr(d.world));
    glBindVertexArray(b.vao);
    // Glass in an opaque mesh lets the light through.
    for (const SubMesh& sub : d.mesh->SubMeshes()) {
      if (DrawsTransparent(d.renderer->MaterialAt(static_cast<size_t>(sub.slot)))) continue;
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(sub.firstIndex * sizeof(uint32_t)));
      ++drawCalls_;
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::SurfacePass(const glm::mat4& viewProjection, const glm::vec3& eye) {
  surface_.Use();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glUniformMatrix4fv(su_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(su_.lightViewProjection, 1, GL_FALSE, glm::value_ptr(light_.viewProjection));
  glUniform3fv(su_.lightDirection, 1, glm::value_ptr(light_.direction));
  glUniform3fv(su_.lightColor, 1, glm::value_ptr(light_.color));
  glUniform3fv(su_.ambient, 1, glm::value_ptr(light_.ambient));
  glUniform3fv(su_.cameraPosition, 1, glm::value_ptr(eye));
  glUniform1i(su_.hasShadow, light_.shadow ? 1 : 0);
  glUniform1f(su_.shadowSoftness, light_.softness);
  glUniform1i(su_.texture, 0);
  glUniform1i(su_.shadowMap, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glActiveTexture(GL_TEXTURE0);

  bool blending = false;
  for (const MeshDraw& d : queue_.Meshes()) {
    if (d.transparent && !blending) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      blending = true;
    }
    const auto& b = resources_.MeshOf(d.renderer->mesh);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.world)));
    glUniformMatrix4fv(su_.model, 1, GL_FALSE, glm::value_ptr(d.world));
    glUniformMatrix3fv(su_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glBindVertexArray(b.vao);
    for (const SubMesh& sub : d.mesh->SubMeshes()) {
      const Material* m = d.renderer->MaterialAt(static_cast<size_t>(sub.slot));
      if (m == nullptr) continue;  // an empty slot draws nothing
      // The opaque slots draw with the opaque meshes, the transparent ones after them all.
      if (DrawsTransparent(m) != d.transparent) continue;
      glUniform4f(su_.color, m->color.r, m->color.g, m->color.b, m->color.a);
      glUniform1f(su_.metallic, m->metallic);
      glUniform1f(su_.glossiness, m->glossiness);
      glUniform1i(su_.unlit, m->unlit ? 1 : 0);
      GLuint texture = 0;
      bool flip = false;
      if (m->renderTarget) {
        texture = resources_.TargetOf(m->renderTarget).color;
      } else if (m->picture) {
        texture = resources_.TextureOf(m->picture);
        flip = true;  // pictures are stored from the top row down
      }
      glUniform1i(su_.hasTexture, texture ? 1 : 0);
      glUniform1i(su_.flipV, flip ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, texture ? texture : resources_.White());
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(sub.firstIndex * sizeof(uint32_t)));
      ++drawCalls_;
    }
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  (void)eye;
}

void GlRenderer::LinePass(const glm::mat4& viewProjection, const glm::vec3& eye) {
  if (queue_.Lines().empty()) return;
  // Each line is a flat strip of its width turned towards the camera: two triangles.
  lineVertices_.clear();
  for (const LineDraw& l : queue_.Lines()) {
    const Color c = l.line->material ? l.line->material->color : l.line->color;
    const glm::vec3 along = l.b - l.a;
    glm::vec3 side = glm::cross(along, (l.a + l.b) * 0.5f - eye);
    const float length = glm::length(side);
    if (length < 1e-6f) continue;
    side *= 0.5f * l.line->width / length;
    const glm::vec3 corners[6] = {l.a - side, l.a + side, l.b + side,
                                  l.a - side, l.b + side, l.b - side};
    for (const glm::vec3& p : corners)
      lineVertices_.insert(lineVertices_.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
  }
  if (lineVertices_.empty()) return;
  lines_.Use();
  glUniformMatrix4fv(lineViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  const size_t bytes = lineVertices_.size() * sizeof(float);
  if (bytes > lineVboBytes_) {
    lineVboBytes_ = std::max(bytes, lineVboBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVboBytes_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), lineVertices_.data());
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
  out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  // GL gives the bottom row first; pictures start at the top.
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(out.pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                     out.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     out.pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
}

}  // namespace engine
