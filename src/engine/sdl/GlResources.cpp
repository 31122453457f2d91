/*
 * Turns meshes, pictures and render targets into OpenGL objects the first time they are asked for,
 * and returns the stored ones afterwards. Each cache entry pairs the GL names with a weak pointer
 * to its source, so the cache does not prolong the source's life. Meshes and targets are looked up
 * by their id, pictures by address, which is why picture lookups also check for expiry. Sweep and
 * the destructor free the GL objects, so they need the GL context current just as the lookups do.
 */
#include "engine/sdl/GlResources.h"

#include <cstddef>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

void DeleteMesh(const GlResources::MeshBuffers& b) {
  glDeleteVertexArrays(1, &b.vao);
  glDeleteBuffers(1, &b.vbo);
  glDeleteBuffers(1, &b.ibo);
}

void DeleteTarget(const GlResources::TargetBuffers& b) {
  glDeleteFramebuffers(1, &b.framebuffer);
  glDeleteTextures(1, &b.color);
  glDeleteRenderbuffers(1, &b.depth);
}

// Null pixels allocate storage without filling it, as a render target's colour texture needs. The
// new texture stays bound to the active texture unit.
GLuint MakeTexture(int width, int height, const void* pixels, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The mipmap minifying filter needs the full chain of levels; without it the texture would be
  // incomplete and sample as black.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return id;
}

}  // namespace

GlResources::~GlResources() {
  for (auto& [id, e] : meshes_)
    DeleteMesh(e.buffers);
  for (auto& [p, e] : pictures_)
    glDeleteTextures(1, &e.buffers);
  for (auto& [id, e] : targets_)
    DeleteTarget(e.buffers);
  if (white_) glDeleteTextures(1, &white_);
}

// The mesh must not be null. The returned reference survives later insertions, since unordered_map
// does not move its elements, but ends when Sweep drops the entry.
const GlResources::MeshBuffers& GlResources::MeshOf(const std::shared_ptr<const Mesh>& mesh) {
  auto it = meshes_.find(mesh->Id());
  if (it != meshes_.end()) return it->second.buffers;
  MeshBuffers b;
  glGenVertexArrays(1, &b.vao);
  glBindVertexArray(b.vao);
  glGenBuffers(1, &b.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  const auto& vertices = mesh->Vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &b.ibo);
  // The vertex array records this binding, so it has to be bound already and stay bound until the
  // setup is done.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  const auto& indices = mesh->Indices();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at the time of the call,
  // here this mesh's vertices.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
  return meshes_.emplace(mesh->Id(), Entry<const Mesh, MeshBuffers>{mesh, b}).first->second.buffers;
}

GLuint GlResources::TextureOf(const std::shared_ptr<const Picture>& picture) {
  auto it = pictures_.find(picture.get());
  // The same address may come back for a new picture once the old one is gone.
  if (it != pictures_.end() && !it->second.source.expired()) return it->second.buffers;
  // An entry still found here has expired. It must go first, because emplace would leave an
  // existing key untouched.
  if (it != pictures_.end()) {
    glDeleteTextures(1, &it->second.buffers);
    pictures_.erase(it);
  }
  // Four values per pixel: a 256 by 128 picture needs 131072. Widening before multiplying avoids
  // int overflow.
  const size_t expected =
      static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4;
  if (picture->width <= 0 || picture->height <= 0 || picture->pixels.size() < expected) {
    Log::Error("a picture with inconsistent size cannot be drawn");
    // Nothing is stored for a rejected picture, so each further call checks and logs again.
    return White();
  }
  GLuint id = MakeTexture(picture->width, picture->height, picture->pixels.data(), true);
  pictures_.emplace(picture.get(), Entry<const Picture, GLuint>{picture, id});
  return id;
}

const GlResources::TargetBuffers& GlResources::TargetOf(
    const std::shared_ptr<RenderTarget>& target) {
  auto it = targets_.find(target->Id());
  if (it != targets_.end()) return it->second.buffers;
  TargetBuffers b;
  // A target of size 0 by 0 gets 1 by 1 buffers, so the stored size can differ from the target's
  // own.
  b.width = std::max(1, target->Width());
  b.height = std::max(1, target->Height());
  b.color = MakeTexture(b.width, b.height, nullptr, false);
  glGenRenderbuffers(1, &b.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, b.width, b.height);
  glGenFramebuffers(1, &b.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, b.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("a render target's framebuffer is incomplete");
  // Creating a target leaves the default framebuffer bound, so a caller binds the one it draws
  // into after this call.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return targets_.emplace(target->Id(), Entry<RenderTarget, TargetBuffers>{target, b})
      .first->second.buffers;
}

GLuint GlResources::White() {
  if (!white_) {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, pixel, false);
  }
  return white_;
}

void GlResources::Sweep() {
  // The GL objects are deleted inside the predicate, while their names are still at hand;
  // returning true then removes the entry.
  std::erase_if(meshes_, [](auto& kv) {
    if (!kv.second.source.expired()) return false;
    DeleteMesh(kv.second.buffers);
    return true;
  });
  std::erase_if(pictures_, [](auto& kv) {
    if (!kv.second.source.expired()) return false;
    glDeleteTextures(1, &kv.second.buffers);
    return true;
  });
  std::erase_if(targets_, [](auto& kv) {
    if (!kv.second.source.expired()) return false;
    DeleteTarget(kv.second.buffers);
    return true;
  });
}

}  // namespace engine
