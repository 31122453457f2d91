#pragma once
// GPU copies of the engine's plain data, made on first use and kept: a vertex array per mesh
// (meshes never change, so one upload each), a texture per picture, a framebuffer with a
// colour texture and a depth buffer per render target. Entries whose source is gone are
// dropped by Sweep().
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;
struct Picture;
class RenderTarget;

class GlResources {
 public:
  struct MeshBuffers {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
  };
  struct TargetBuffers {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
  };

  GlResources() = default;
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  // `owner` keeps the entry alive: when the last shared_ptr to the mesh is gone the entry is
  // swept.
  const MeshBuffers& MeshOf(const std::shared_ptr<const Mesh>& mesh);
  GLuint TextureOf(const std::shared_ptr<const Picture>& picture);
  const TargetBuffers& TargetOf(const std::shared_ptr<RenderTarget>& target);
  // A 1x1 white texture for surfaces without a picture.
  GLuint White();

  // Frees what belongs to meshes, pictures and targets nobody holds any more.
  void Sweep();
  size_t MeshCount() const { return meshes_.size(); }

 private:
  template <class T, class B>
  struct Entry {
    std::weak_ptr<T> source;
    B buffers;
  };
  std::unordered_map<uint64_t, Entry<const Mesh, MeshBuffers>> meshes_;
  std::unordered_map<const Picture*, Entry<const Picture, GLuint>> pictures_;
  std::unordered_map<uint64_t, Entry<RenderTarget, TargetBuffers>> targets_;
  GLuint white_ = 0;
};

}  // namespace engine
