#pragma once
// What the renderer walks: for one camera, the meshes, lines and lights it draws this frame,
// with their world matrices. Collect() refills the lists and keeps their capacity, so a frame
// does not allocate once the lists have grown.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Scene;
class Camera;
class MeshRenderer;
class LineRenderer;
class Light;
class Material;
class Mesh;

struct MeshDraw {
  const MeshRenderer* renderer = nullptr;
  const Mesh* mesh = nullptr;
  glm::mat4 world{1.0f};
  // Which of the renderer's slots this draw covers: the opaque ones, or (drawn after every
  // opaque draw) the transparent ones. A renderer with both kinds is queued once for each.
  bool transparent = false;
};

// Whether a material is drawn in the transparent pass (false for an empty slot).
bool DrawsTransparent(const Material* material);

struct LineDraw {
  const LineRenderer* line = nullptr;
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
};

class RenderQueue {
 public:
  // Active, enabled renderers with a mesh on nodes whose layer is in the camera's mask, in
  // registration order: the draws of opaque slots first, then those of transparent slots,
  // farthest first.
  void Collect(const Scene& scene, const Camera& camera);
  const std::vector<MeshDraw>& Meshes() const { return meshes_; }
  const std::vector<LineDraw>& Lines() const { return lines_; }
  const std::vector<const Light*>& Lights() const { return lights_; }

  // Active, enabled cameras of the scene ordered by depth (ties: registration order).
  static void Cameras(const Scene& scene, std::vector<Camera*>& out);

 private:
  std::vector<MeshDraw> meshes_;
  std::vector<LineDraw> lines_;
  std::vector<const Light*> lights_;
};

}  // namespace engine
