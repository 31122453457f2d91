#pragma once
// Multisampled drawing of the screen's cameras at high quality, whatever the window was made
// with: the 3D scene goes into a 4x multisampled framebuffer of the screen's size, which is
// then resolved into a texture and copied onto the window's own framebuffer, where the
// interface is drawn over it. At low quality nothing of this is made (or it is freed), and the
// cameras draw straight onto the window. Switching quality needs no new window or context.
#include <GLES3/gl3.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/sdl/GlProgram.h"

namespace engine {

class GlScreenBuffer {
 public:
  static constexpr int kSamples = 4;

  GlScreenBuffer() = default;
  ~GlScreenBuffer();
  GlScreenBuffer(const GlScreenBuffer&) = delete;
  GlScreenBuffer& operator=(const GlScreenBuffer&) = delete;

  // The framebuffer the screen's cameras draw into this frame: the multisampled one (made or
  // resized to `size` as needed), or 0 (the window's) when it cannot be made.
  GLuint Begin(const glm::ivec2& size);
  // Resolves what Begin's framebuffer holds onto the window's framebuffer.
  void Resolve();
  // Frees the buffers (low quality).
  void Release();
  bool Active() const { return framebuffer_ != 0; }

 private:
  bool Make(const glm::ivec2& size);

  glm::ivec2 size_{0, 0};
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  GLuint resolveFramebuffer_ = 0;
  GLuint resolveTexture_ = 0;
  GLuint vao_ = 0;
  GlProgram copy_;
  bool failed_ = false;
};

}  // namespace engine
