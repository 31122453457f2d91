// Ray casts against drawn triangles: the nearest triangle of the nearest mesh, through the
// node's pose (turned and scaled), either face, with the slot of the triangle hit.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct MeshRaycastTest : ::testing::Test {
  Scene scene;

  MeshRenderer* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer = 0) {
    Node* n = scene.CreateNode(name);
    n->SetLocalPosition(at);
    n->SetLayer(layer);
    auto* r = n->AddComponent<MeshRenderer>();
    MeshBuilder b(name);
    b.Box(size);
    // A second slot: a thin plate on the box's -z face.
    b.Box({size.x * 0.5f, size.y * 0.5f, 0.02f},
          glm::translate(glm::mat4(1), glm::vec3(0, 0, -size.z / 2 - 0.01f)), 1);
    r->mesh = b.Build();
    return r;
  }
  static Ray Along(glm::vec3 origin, glm::vec3 direction) {
    return Ray{origin, glm::normalize(direction)};
  }
};

TEST_F(MeshRaycastTest, NearestTriangleOfTheNearestMesh) {
  MeshRenderer* near = Box("near", {0, 0, 5}, {1, 1, 1});
  Box("far", {0, 0, 10}, {4, 4, 1});
  auto hit = RaycastMeshes(scene, Along({0, 0, 0}, {0, 0, 1}), 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, near->GetNode());
  EXPECT_EQ(hit->renderer, near);
  EXPECT_NEAR(hit->distance, 4.48f, 1e-4f) << "the plate in front of the box";
  EXPECT_EQ(hit->slot, 1);
  // Past the plate's edge the box itself, slot 0.
  hit = RaycastMeshes(scene, Along({0.4f, 0.4f, 0}, {0, 0, 1}), 50);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  EXPECT_EQ(hit->slot, 0);
  // Beside the near box the far one.
  hit = RaycastMeshes(scene, Along({1.5f, 0, 0}, {0, 0, 1}), 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->Name(), "far");
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
  // Too short, pointing away, or beside everything: nothing.
  EXPECT_FALSE(RaycastMeshes(scene, Along({0, 0, 0}, {0, 0, 1}), 4.0f));
  EXPECT_FALSE(RaycastMeshes(scene, Along({0, 0, 0}, {0, 0, -1}), 50));
  EXPECT_FALSE(RaycastMeshes(scene, Along({0, 3, 0}, {0, 0, 1}), 50));
}

TEST_F(MeshRaycastTest, FollowsThePoseAndCountsBothFaces) {
  MeshRenderer* box = Box("box", {0, 0, 5}, {1, 1, 1});
  Node* n = box->GetNode();
  n->SetLocalScale({2, 2, 2});
  n->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // Scaled twice over: the near face (now the turned box's side) sits at z = 4.
  auto hit = RaycastMeshes(scene, Along({0.9f, 0, 0}, {0, 0, 1}), 50);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 4.0f, 1e-4f);
  // From inside, the way out is a hit too.
  hit = RaycastMeshes(scene, Along({0, 0, 5}, {1, 0, 0}), 50);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1.0f, 0.03f);
}

TEST_F(MeshRaycastTest, LayersInactiveNodesAndDisabledRenderersAreSkipped) {
  MeshRenderer* near = Box("near", {0, 0, 5}, {1, 1, 1}, 3);
  Box("far", {0, 0, 10}, {1, 1, 1}, 4);
  const Ray ray = Along({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(RaycastMeshes(scene, ray, 50, 1u << 4)->node->Name(), "far");
  near->SetEnabled(false);
  EXPECT_EQ(RaycastMeshes(scene, ray, 50)->node->Name(), "far");
  near->SetEnabled(true);
  near->GetNode()->SetActive(false);
  EXPECT_EQ(RaycastMeshes(scene, ray, 50)->node->Name(), "far");
  // One renderer alone is cast whether or not it is active.
  EXPECT_TRUE(RaycastMesh(*near, ray, 50));
}

}  // namespace
}  // namespace engine
