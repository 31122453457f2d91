#pragma once
// Builds meshes from primitives. Every primitive is made in its own frame, centred on the
// origin, then placed by `transform` (normals follow with the inverse transpose) and put into
// material slot `slot`. Build() once, share the mesh.
//
// The primitives, in their own frame:
//   Box         size (x, y, z), flat faces.
//   RoundedBox  size (x, y, z) with edges and corners rounded by `radius` (clamped to half
//               the smallest side), `segments` steps per quarter round (>= 1).
//   Cylinder    axis along y, height size.y, radius size.x at the bottom and size.z at the top
//               (size.z = size.x: straight; 0: a cone), `segments` around (>= 3), with caps.
//               Smooth shading rounds the side; flat gives facets.
//   Wedge       a box of size (x, y, z) whose top slopes from full height at -z down to zero
//               height at +z (a ramp; windscreens, spoilers).
//   Torus       ring about the y axis: `radius` from the axis to the tube's centre, tube half
//               width size.x (across, along y) and half height size.y (radially), so a tyre is
//               a flattened tube; `segments` around the ring, `sides` around the tube.
//   Plane       size.x by size.z in the xz plane, facing +y, `segments` subdivisions per side.
//   Sphere      radius `radius`, `segments` around, `sides` rings from pole to pole.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box, RoundedBox, Cylinder, Wedge, Torus, Plane, Sphere };
enum class Shading { Smooth, Flat };

// One primitive as data (car parts are described as lists of these).
struct Primitive {
  PrimitiveType type = PrimitiveType::Box;
  glm::vec3 size{1.0f};
  float radius = 0.5f;
  int segments = 16;
  int sides = 8;
  Shading shading = Shading::Smooth;
  glm::mat4 transform{1.0f};
  int slot = 0;
};

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name = {});

  MeshBuilder& Add(const Primitive& primitive);
  MeshBuilder& Box(const glm::vec3& size, const glm::mat4& transform = glm::mat4(1), int slot = 0);
  MeshBuilder& RoundedBox(const glm::vec3& size, float radius, int segments,
                          const glm::mat4& transform = glm::mat4(1), int slot = 0);
  MeshBuilder& Cylinder(float radiusBottom, float radiusTop, float height, int segments,
                        Shading shading = Shading::Smooth,
                        const glm::mat4& transform = glm::mat4(1), int slot = 0);
  MeshBuilder& Wedge(const glm::vec3& size, const glm::mat4& transform = glm::mat4(1),
                     int slot = 0);
  MeshBuilder& Torus(float radius, float tubeHalfWidth, float tubeHalfHeight, int segments,
                     int sides, Shading shading = Shading::Smooth,
                     const glm::mat4& transform = glm::mat4(1), int slot = 0);
  MeshBuilder& Plane(const glm::vec2& size, int segments = 1,
                     const glm::mat4& transform = glm::mat4(1), int slot = 0);
  MeshBuilder& Sphere(float radius, int segments, int rings, Shading shading = Shading::Smooth,
                      const glm::mat4& transform = glm::mat4(1), int slot = 0);

  // A triangle or quad of the caller's own, already in the mesh's frame (wound as Mesh.h says).
  MeshBuilder& Triangle(const Vertex& a, const Vertex& b, const Vertex& c, int slot = 0);

  size_t VertexCount() const;
  std::shared_ptr<const Mesh> Build() const;

 private:
  struct SlotData {
    std::vector<uint32_t> indices;
  };
  uint32_t AddVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv);
  void AddTri(int slot, uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(int slot, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // Places the vertices from `first` on with the current transform.
  void Place(size_t first, const glm::mat4& transform);
  SlotData& Slot(int slot);
  // Gives the triangles of `slot` from index `indexStart` on their own flat-shaded corners.
  void Flatten(int slot, size_t indexStart);

  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<SlotData> slots_;
};

}  // namespace engine
