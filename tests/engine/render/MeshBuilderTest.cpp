/*
 * Builds meshes from primitives and checks their geometry rather than fixed vertex lists: winding
 * against normals, unit length, bounds and distance from the ideal surface. Two helpers hold the
 * checks shared by the shapes, and the tests add what is special to each, such as the hole of a
 * torus or the index ranges of the slots. A last test covers material copies and parameters set by
 * name.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// Every triangle must face the way its normals point, and every normal must have length 1.
void ExpectWellFormed(const Mesh& mesh) {
  // The cross product of two edges gives the side a triangle faces by its winding, and its dot
  // product with the summed corner normals is negative when the two disagree. A triangle without
  // area, as may occur at a pole or a cone's tip, gives 0 and is not counted.
  const auto& v = mesh.Vertices();
  const auto& idx = mesh.Indices();
  ASSERT_EQ(idx.size() % 3, 0u);
  int inward = 0;
  for (size_t k = 0; k < idx.size(); k += 3) {
    ASSERT_LT(idx[k + 2], v.size());
    const glm::vec3 fn = glm::cross(v[idx[k + 1]].position - v[idx[k]].position,
                                    v[idx[k + 2]].position - v[idx[k]].position);
    const glm::vec3 n = v[idx[k]].normal + v[idx[k + 1]].normal + v[idx[k + 2]].normal;
    if (glm::dot(fn, n) < 0) ++inward;
  }
  EXPECT_EQ(inward, 0);
  for (const auto& vertex : v)
    EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
}

// For a closed convex primitive centred on the origin every normal points away from the centre.
void ExpectNormalsOutward(const Mesh& mesh, const glm::vec3& centre) {
  // Counts the bad vertices and checks once, so a broken shape gives one failure instead of one
  // for each vertex. The small tolerance lets rounding through.
  int wrong = 0;
  for (const auto& vertex : mesh.Vertices())
    if (glm::dot(vertex.position - centre, vertex.normal) < -1e-4f) ++wrong;
  EXPECT_EQ(wrong, 0);
}

TEST(MeshBuilderTest, ClosedPrimitivesHaveOutwardNormalsAndTheirSizeAsBounds) {
  struct Case {
    const char* name;
    Primitive primitive;
    glm::vec3 size;
  };
  // The meaning of size depends on the type. For a cylinder x and z are the radii of its two ends
  // and y is the height, so {0.5, 2, 0.5} is expected to measure 1 x 2 x 1, and a radius of 0 at
  // one end makes a cone.
  auto prim = [](PrimitiveType t, glm::vec3 size, float radius = 0.5f, int segments = 12) {
    Primitive p;
    p.type = t;
    p.size = size;
    p.radius = radius;
    p.segments = segments;
    return p;
  };
  // The last column is the expected extent of the bounds. A rounding radius of 2 on a unit box
  // must be limited by the builder, or the shape would outgrow its size.
  const Case cases[] = {
      {"box", prim(PrimitiveType::Box, {2, 1, 4}), {2, 1, 4}},
      {"rounded box", prim(PrimitiveType::RoundedBox, {2, 1, 4}, 0.3f, 4), {2, 1, 4}},
      {"rounded box, radius over half a side",
       prim(PrimitiveType::RoundedBox, {1, 1, 1}, 2.0f, 3),
       {1, 1, 1}},
      {"cylinder", prim(PrimitiveType::Cylinder, {0.5f, 2, 0.5f}), {1, 2, 1}},
      {"cone", prim(PrimitiveType::Cylinder, {0.5f, 1, 0.0f}), {1, 1, 1}},
      {"wedge", prim(PrimitiveType::Wedge, {1, 1, 2}), {1, 1, 2}},
      {"sphere", prim(PrimitiveType::Sphere, {1, 1, 1}, 0.5f), {1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = MeshBuilder(c.name).Add(c.primitive).Build();
    ExpectWellFormed(*mesh);
    if (c.primitive.type != PrimitiveType::Wedge) ExpectNormalsOutward(*mesh, glm::vec3(0));
    const glm::vec3 size = mesh->GetBounds().Size();
    EXPECT_NEAR(size.x, c.size.x, 0.02f);
    EXPECT_NEAR(size.y, c.size.y, 0.02f);
    EXPECT_NEAR(size.z, c.size.z, 0.02f);
  }
}

TEST(MeshBuilderTest, RoundedBoxCornersAreRoundAndFlatFacesStayFlat) {
  auto mesh = MeshBuilder().RoundedBox({2, 2, 2}, 0.5f, 4).Build();
  // Every vertex lies on the surface: its distance from the inner box is the radius.
  for (const auto& v : mesh->Vertices()) {
    // With half a side of 1 and a radius of 0.5, the inner box reaches from -0.5 to 0.5. Clamping
    // finds its point nearest to the vertex: (1, 0.5, 0.5) gives (0.5, 0.5, 0.5), which is 0.5
    // away.
    const glm::vec3 core = glm::clamp(v.position, glm::vec3(-0.5f), glm::vec3(0.5f));
    EXPECT_NEAR(glm::length(v.position - core), 0.5f, 1e-4f);
  }
  // The middle of the +y face is flat with an up normal.
  bool foundTop = false;
  for (const auto& v : mesh->Vertices())
    if (std::abs(v.position.x) <= 0.5f + 1e-4f && std::abs(v.position.z) <= 0.5f + 1e-4f &&
        v.position.y > 0.99f) {
      foundTop = true;
      EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
    }
  // Without this the loop above would pass even if no vertex matched its condition.
  EXPECT_TRUE(foundTop);
}

TEST(MeshBuilderTest, TyreTorusIsARingWithAHole) {
  // A tyre: axle along y, 0.3 from the axle to the tube centre, 0.1 wide each side, 0.08 high.
  auto mesh = MeshBuilder().Torus(0.3f, 0.1f, 0.08f, 24, 12).Build();
  ExpectWellFormed(*mesh);
  // The outer edge lies at 0.3 + 0.08 = 0.38 from the axle, and the hole's edge at 0.3 - 0.08 =
  // 0.22. Along y only the tube's half width of 0.1 counts.
  const Bounds& b = mesh->GetBounds();
  EXPECT_NEAR(b.max.x, 0.38f, 1e-3f);
  EXPECT_NEAR(b.max.y, 0.1f, 1e-3f);
  for (const auto& v : mesh->Vertices()) {
    const float radial = glm::length(glm::vec2(v.position.x, v.position.z));
    EXPECT_GE(radial, 0.3f - 0.08f - 1e-4f) << "nothing inside the hole";
  }
}

TEST(MeshBuilderTest, PrimitivesArePlacedByTheirTransformIntoTheirSlots) {
  // Scaling x by -1 mirrors the shape and so reverses its winding. The builder has to turn the
  // triangles back, or ExpectWellFormed would count them as inward.
  glm::mat4 mirrored = glm::scale(glm::translate(glm::mat4(1), {5, 0, 0}), {-1, 1, 1});
  auto mesh = MeshBuilder("car")
                  .Box({1, 1, 1}, glm::mat4(1), 0)
                  .Cylinder(0.5f, 0.5f, 1, 8, Shading::Flat, mirrored, 2)
                  .Plane({4, 4}, 2, glm::translate(glm::mat4(1), {0, -1, 0}), 0)
                  .Build();
  ExpectWellFormed(*mesh);  // the mirrored cylinder is still wound outwards
  // Slot 1 is unused and gets no submesh, yet SlotCount is 3, as it reaches up to the highest slot
  // number.
  ASSERT_EQ(mesh->SubMeshes().size(), 2u);
  EXPECT_EQ(mesh->SubMeshes()[0].slot, 0);
  EXPECT_EQ(mesh->SubMeshes()[1].slot, 2);
  EXPECT_EQ(mesh->SlotCount(), 3);
  // The box has 6 faces of 2 triangles, 36 indices, and the plane has 2 x 2 cells of 2 triangles,
  // 24. The plane was added after the cylinder but joins the box in slot 0, so slot 2 starts at
  // index 60.
  EXPECT_EQ(mesh->SubMeshes()[0].indexCount, 36u + 24u);
  EXPECT_EQ(mesh->SubMeshes()[1].firstIndex, 60u);
  EXPECT_NEAR(mesh->GetBounds().max.x, 5.5f, 1e-4f);
  EXPECT_NEAR(mesh->GetBounds().min.y, -1.0f, 1e-4f);
  // Flat shading: each side face's normal is the same at its corners.
  auto flat = MeshBuilder().Cylinder(1, 1, 1, 6, Shading::Flat).Build();
  const auto& v = flat->Vertices();
  // Relies on the order in which the builder emits the side: vertices 0 and 3 are corners of one
  // face at different angles around the axis. Flat shading gives them one normal, smooth shading
  // two.
  EXPECT_EQ(v[0].normal, v[3].normal);
  auto smooth = MeshBuilder().Cylinder(1, 1, 1, 6, Shading::Smooth).Build();
  EXPECT_NE(smooth->Vertices()[0].normal, smooth->Vertices()[3].normal);
  // A flat sphere or torus: the three corners of every triangle share one normal.
  for (auto faceted : {MeshBuilder().Sphere(1, 8, 6, Shading::Flat).Build(),
                       MeshBuilder().Torus(1, 0.3f, 0.3f, 8, 6, Shading::Flat).Build()}) {
    ExpectWellFormed(*faceted);
    const auto& fv = faceted->Vertices();
    const auto& fi = faceted->Indices();
    for (size_t k = 0; k < fi.size(); k += 3) {
      EXPECT_EQ(fv[fi[k]].normal, fv[fi[k + 1]].normal);
      EXPECT_EQ(fv[fi[k]].normal, fv[fi[k + 2]].normal);
    }
  }
}

TEST(MaterialTest, CopiesAreOwnInstancesAndNamedParametersMapToTheFinish) {
  auto shared = Material::Create("Body", Color{1, 0, 0, 1});
  auto own = shared->Copy();
  EXPECT_NE(own->Id(), shared->Id());
  EXPECT_EQ(own->name, "Body");
  // Writing to the copy must leave the shared material red; otherwise repainting one object would
  // repaint all that use it.
  own->color = Color{0, 0, 1, 1};
  EXPECT_EQ(shared->color, (Color{1, 0, 0, 1}));
  own->SetFloat("_Glossiness", 0.9f);
  own->SetFloat("_Metallic", 0.7f);
  EXPECT_FLOAT_EQ(own->glossiness, 0.9f);
  EXPECT_FLOAT_EQ(own->GetFloat("_Metallic"), 0.7f);
  // An unknown parameter name reads as 0 instead of failing.
  EXPECT_FLOAT_EQ(own->GetFloat("_Unknown"), 0.0f);
}

}  // namespace
}  // namespace engine
