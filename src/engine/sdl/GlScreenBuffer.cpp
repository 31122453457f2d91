/*
 * Renders through a multisampled framebuffer and brings the result to the window in two steps,
 * since the samples are first resolved into a texture that a shader then draws. Begin builds the
 * copy program and the buffers when they are missing or the size changed; the cameras draw into
 * the name it returns, and Resolve follows once they are done. A failed build sets failed_, which
 * Release does not clear, so later calls of Begin return 0 without trying again.
 */
#include "engine/sdl/GlScreenBuffer.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// One triangle that covers the screen, its corners made from the vertex number.
const char* const kCopyVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vUv runs from 0 to 2 along the triangle's legs, so the part on screen spans 0 to 1 and each
// pixel reads its own texel.
const char* const kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uImage;
out vec4 outColor;
void main() { outColor = texture(uImage, vUv); }
)";

}  // namespace

GlScreenBuffer::~GlScreenBuffer() {
  // Release keeps vao_, which does not depend on the size, so it is deleted here. The GL context
  // must still be current.
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlScreenBuffer::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
  if (resolveTexture_) glDeleteTextures(1, &resolveTexture_);
  // Zero names make a second Release harmless and Resolve a no-op; the zero size makes the next
  // Begin with a real size call Make.
  framebuffer_ = color_ = depth_ = resolveFramebuffer_ = resolveTexture_ = 0;
  size_ = {0, 0};
}

bool GlScreenBuffer::Make(const glm::ivec2& size) {
  Release();
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Colour and depth must use the same sample count, or the framebuffer is incomplete.
  const GLsizei samples = maxSamples < kSamples ? maxSamples : kSamples;
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

  glGenTextures(1, &resolveTexture_);
  glBindTexture(GL_TEXTURE_2D, resolveTexture_);
  // A multisampled blit in ES 3.0 needs equal formats and equal rectangles, so this matches color_
  // whatever format the window has.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &resolveFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture_, 0);
  complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log::Warning("multisampling is not available here; drawing without it");
    Release();
    return false;
  }
  size_ = size;
  return true;
}

GLuint GlScreenBuffer::Begin(const glm::ivec2& size) {
  // An empty size does not set failed_, so drawing resumes with the next real size.
  if (failed_ || size.x <= 0 || size.y <= 0) return 0;
  if (!copy_.Id()) {
    std::string error;
    if (!copy_.Build(kCopyVertex, kCopyFragment, &error)) {
      Log::Warning("multisampling is off: " + error);
      failed_ = true;
      return 0;
    }
    glGenVertexArrays(1, &vao_);
  }
  if (size != size_ && !Make(size)) {
    failed_ = true;
    return 0;
  }
  return framebuffer_;
}

void GlScreenBuffer::Resolve() {
  if (!framebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // This binds the window for both reading and drawing, undoing the split above.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  // The copy must overwrite every pixel. Only the depth mask is put back afterwards; depth test,
  // blending and culling stay off for whatever draws next.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  copy_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resolveTexture_);
  // The vertex array has no attributes enabled, as the corners come from gl_VertexID alone.
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
