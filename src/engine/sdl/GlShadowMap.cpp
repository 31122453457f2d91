/*
 * Draws depth as seen from the light and avoids redrawing what did not change. still_ holds the
 * casters at rest and is redrawn only when that set, their glass or the light changes; live_ is a
 * copy of it with the moving casters drawn on top. Update sorts casters between the two and
 * returns the texture to sample, after Init has succeeded. Both lists are kept sorted by renderer
 * pointer for binary search. Update may leave a shadow framebuffer and its viewport set, so the
 * caller must bind its own afterwards.
 */
#include "engine/sdl/GlShadowMap.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdl/GlResources.h"
#include "engine/sdl/GlShaders.h"

namespace engine {

GlShadowMap::~GlShadowMap() {
  Free(still_);
  Free(live_);
}

void GlShadowMap::Free(Target& target) {
  if (target.texture) glDeleteTextures(1, &target.texture);
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  target = Target{};
}

bool GlShadowMap::Make(Target& target) {
  Free(target);
  glGenTextures(1, &target.texture);
  glBindTexture(GL_TEXTURE_2D, target.texture);
  if (precise_)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups return the result of a comparison, as sampler2DShadow requires: lit where the tested
  // depth is not beyond the stored one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
  GLenum none = GL_NONE;
  // There is no colour attachment, so colour writes and reads are switched off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

bool GlShadowMap::Init(int size, bool precise, std::string* error) {
  if (!program_.Build(shaders::kShadowVertex, shaders::kShadowFragment, error)) return false;
  model_ = program_.Uniform("uModel");
  lightViewProjection_ = program_.Uniform("uLightViewProjection");
  if (!Resize(size, precise)) {
    if (error) *error = "the shadow map framebuffer is incomplete";
    return false;
  }
  return true;
}

// live_ is only freed here; Update makes it again at the new size when something moves.
bool GlShadowMap::Resize(int size, bool precise) {
  size_ = size;
  precise_ = precise;
  stillValid_ = false;
  moving_.clear();
  Free(live_);
  return Make(still_);
}

// The pointer is good only until moving_ changes.
GlShadowMap::Moving* GlShadowMap::FindMoving(const MeshRenderer* renderer) {
  const auto it = std::lower_bound(
      moving_.begin(), moving_.end(), renderer,
      [](const Moving& m, const MeshRenderer* r) { return std::less<>()(m.renderer, r); });
  return it != moving_.end() && it->renderer == renderer ? &*it : nullptr;
}

// Compares how far the corners of the bounds travel. A shift of 0.01 passes a tolerance of 0.02,
// but a small turn of a long mesh can fail it at the far end. No point inside the box moves
// further than its furthest corner.
bool GlShadowMap::Moved(const Mesh& mesh, const glm::mat4& then, const glm::mat4& now,
                        float tolerance) {
  if (tolerance <= 0.0f || mesh.GetBounds().Empty()) return then != now;
  const Bounds& b = mesh.GetBounds();
  const glm::mat4 change = now - then;
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                           (i & 4) ? b.max.z : b.min.z, 1.0f);
    if (glm::length(glm::vec3(change * corner)) > tolerance) return true;
  }
  return false;
}

void GlShadowMap::Begin(const Target& target, bool clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask, so the mask has to be on first.
  glDepthMask(GL_TRUE);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, so lit faces do not shadow themselves.
  glPolygonOffset(1.5f, 2.0f);
  program_.Use();
  glUniformMatrix4fv(lightViewProjection_, 1, GL_FALSE, glm::value_ptr(light_));
}

// Bits follow the submesh index, not the material slot: glass in submeshes 0 and 2 gives 5.
uint64_t GlShadowMap::GlassSlots(const MeshDraw& d) {
  uint64_t glass = 0;
  const auto& subs = d.mesh->SubMeshes();
  for (size_t i = 0; i < subs.size() && i < 64; ++i)
    if (DrawsTransparent(d.renderer->MaterialAt(static_cast<size_t>(subs[i].slot))))
      glass |= uint64_t{1} << i;
  return glass;
}

void GlShadowMap::Draw(const MeshDraw& d, GlResources& resources, int& drawCalls) {
  const auto& b = resources.MeshOf(d.renderer->mesh);
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(d.world));
  glBindVertexArray(b.vao);
  const uint64_t glass = GlassSlots(d);
  if (glass == 0) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.mesh->Indices().size()), GL_UNSIGNED_INT,
                   nullptr);
    ++drawCalls;
    return;
  }
  // Glass in an opaque mesh lets the light through.
  const auto& subs = d.mesh->SubMeshes();
  for (size_t i = 0; i < subs.size(); ++i) {
    if (i < 64 ? (glass >> i) & 1
               : DrawsTransparent(d.renderer->MaterialAt(static_cast<size_t>(subs[i].slot))))
      continue;
    // The last argument is a byte offset into the index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(subs[i].indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(subs[i].firstIndex * sizeof(uint32_t)));
    ++drawCalls;
  }
}

GLuint GlShadowMap::Update(const std::vector<const MeshDraw*>& casters,
                           const glm::mat4& lightViewProjection, float tolerance,
                           GlResources& resources, int& drawCalls) {
  // Another light matrix makes all stored depth useless. Every caster goes back into the still
  // map, and the movers are found again on later frames.
  if (lightViewProjection != light_) {
    light_ = lightViewProjection;
    stillValid_ = false;
    moving_.clear();
  }
  bool redrawStill = !stillValid_;
  if (!redrawStill) {
    size_t unchanged = 0;
    for (const MeshDraw* d : casters) {
      if (Moving* m = FindMoving(d->renderer)) {
        // Any change of the matrix, however small, restarts the count; the tolerance applies only
        // to casters at rest.
        m->stillFrames = m->world == d->world ? m->stillFrames + 1 : 0;
        m->world = d->world;
        // Settled: back into the still map.
        if (m->stillFrames >= kSettleFrames) redrawStill = true;
        continue;
      }
      const auto it = std::lower_bound(
          stillCasters_.begin(), stillCasters_.end(), d->renderer,
          [](const Still& s, const MeshRenderer* r) { return std::less<>()(s.renderer, r); });
      const bool known = it != stillCasters_.end() && it->renderer == d->renderer;
      if (!known || it->mesh != d->mesh->Id() || it->glass != GlassSlots(*d)) {
        redrawStill = true;  // a new (or changed) caster: it goes into the still map
        continue;
      }
      ++unchanged;
      // it->world is the pose drawn into the still map, not last frame's, so slow drift adds up
      // until it exceeds the tolerance.
      if (!Moved(*d->mesh, it->world, d->world, tolerance)) continue;
      // A still one that moved: from now on it is drawn every frame, and its old shadow
      // leaves the still map.
      const auto at = std::lower_bound(
          moving_.begin(), moving_.end(), d->renderer,
          [](const Moving& m, const MeshRenderer* r) { return std::less<>()(m.renderer, r); });
      moving_.insert(at, Moving{d->renderer, d->world, 0});
      redrawStill = true;
    }
    // A still caster that went away leaves its shadow behind: draw the still map again.
    if (unchanged != stillCasters_.size()) redrawStill = true;
  }
  if (redrawStill) {
    // Settled casters must leave moving_ before the loop, which skips whatever FindMoving still
    // finds.
    std::erase_if(moving_, [](const Moving& m) { return m.stillFrames >= kSettleFrames; });
    stillCasters_.clear();
    Begin(still_, true);
    for (const MeshDraw* d : casters) {
      if (FindMoving(d->renderer)) continue;
      Draw(*d, resources, drawCalls);
      stillCasters_.push_back(Still{d->renderer, d->mesh->Id(), GlassSlots(*d), d->world});
    }
    // Sorted after drawing, because the next Update searches this list by pointer.
    std::sort(stillCasters_.begin(), stillCasters_.end(),
              [](const Still& a, const Still& b) { return std::less<>()(a.renderer, b.renderer); });
    stillValid_ = true;
    ++stillPasses_;
  }
  movingDraws_.clear();
  if (!moving_.empty())
    for (const MeshDraw* d : casters)
      if (FindMoving(d->renderer)) movingDraws_.push_back(d);
  GLuint result = still_.texture;
  if (!movingDraws_.empty() && (live_.texture || Make(live_))) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live_.framebuffer);
    // A depth blit needs equal formats and GL_NEAREST; Make gives both maps the same format and
    // size.
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // No clear here, or the copied still shadows would be lost.
    Begin(live_, false);
    for (const MeshDraw* d : movingDraws_)
      Draw(*d, resources, drawCalls);
    ++movingPasses_;
    result = live_.texture;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  return result;
}

}  // namespace engine
