/*
 * Checks picking and draw order on small scenes built in code. The ray tests send a screen point
 * through the camera to get a ray, cast it at the hit volumes and compare the node, distance and
 * point found. The queue tests collect mesh renderers for a camera and check which are kept, in
 * what order and in which pass. The rest covers material sharing between copied nodes, the choice
 * of main camera and render targets.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Raycast.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A camera at the origin looking along +z and three boxes in front of it.
struct RaycastFixture : ::testing::Test {
  Scene scene;
  Camera* camera = nullptr;
  Node* near = nullptr;
  Node* far = nullptr;
  Node* aside = nullptr;
  const glm::vec2 screen{1000, 500};

  // The volume keeps its default shape, which the tests take to be a box of side 1 around the
  // node: placed at z = 5, its front face is at 4.5.
  Node* Box(const char* name, glm::vec3 at, int layer) {
    Node* n = scene.CreateNode(name);
    n->SetLocalPosition(at);
    n->SetLayer(layer);
    n->AddComponent<HitVolume>();
    return n;
  }
  // The far box is created before the near one, so a cast that merely returned the first volume it
  // met would fail the nearest-hit test. The aside box stands off the centre ray.
  void SetUp() override {
    camera = scene.CreateNode("camera")->AddComponent<Camera>();
    far = Box("far", {0, 0, 10}, 1);
    near = Box("near", {0, 0, 5}, 2);
    aside = Box("aside", {3, 0, 5}, 1);
  }
  // The distance is measured from where the camera's ray starts, not from the camera's position.
  std::optional<RaycastHit> CastAtCentre(float distance, uint32_t mask = kAllLayers) {
    return Raycast(scene, camera->ScreenPointToRay(screen * 0.5f, screen), distance, mask);
  }
};

TEST_F(RaycastFixture, TheNearestHitWins) {
  auto hit = CastAtCentre(20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, near);
  // The ray starts on the near clip plane, so the distance to the face at z = 4.5 is shorter by
  // nearClip. The hit point is in world space and needs no such correction.
  EXPECT_NEAR(hit->distance, 4.5f - camera->nearClip, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
}

TEST_F(RaycastFixture, LayerMaskDistanceAndInactiveVolumesAreRespected) {
  // Bit 1 stands for layer 1, which the far and aside boxes share; only the far one lies on the
  // ray.
  EXPECT_EQ(CastAtCentre(20, 1u << 1)->node, far) << "the near box's layer is masked out";
  EXPECT_FALSE(CastAtCentre(4.0f)) << "beyond the distance";
  // Two ways to take a volume out of the cast: disabling the component here, and switching off the
  // whole node below.
  near->GetComponent<HitVolume>()->SetEnabled(false);
  EXPECT_EQ(CastAtCentre(20)->node, far);
  far->SetActive(false);
  EXPECT_FALSE(CastAtCentre(20));
}

TEST_F(RaycastFixture, ScreenPointsOffCentreFindWhatIsDrawnThere) {
  // Where the aside box is drawn, the ray from that screen point finds it.
  const glm::vec3 p = camera->WorldToScreenPoint(aside->Position(), screen);
  EXPECT_GT(p.x, screen.x * 0.5f) << "+x is to the right on screen";
  EXPECT_NEAR(p.y, screen.y * 0.5f, 1e-2f);
  // The third component is the depth in front of the camera in world units, not a value between 0
  // and 1.
  EXPECT_NEAR(p.z, 5.0f, 1e-4f);
  auto hit = Raycast(scene, camera->ScreenPointToRay(glm::vec2(p), screen), 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, aside);
  // Turning the camera to the right by 90 degrees brings the x axis in front.
  camera->GetNode()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // After a quarter turn about y the camera looks along +x, so the box at x = 6 is straight ahead
  // and the three from SetUp are off the ray.
  Node* right = Box("right", {6, 0, 0}, 0);
  EXPECT_EQ(CastAtCentre(20)->node, right);
}

TEST_F(RaycastFixture, TurnedAndScaledVolumesAndSpheres) {
  // A scene of its own keeps the fixture's boxes out of these casts.
  Scene s;
  Node* n = s.CreateNode("bar");
  n->SetLocalPosition({0, 0, 5});
  n->SetLocalScale({10, 0.2f, 0.2f});  // a long thin bar along x
  n->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));  // now along y
  n->AddComponent<HitVolume>();
  // The scale applies before the turn, so the bar's length of 10 runs along y from -5 to 5. A ray
  // at y = 4 meets it and one at x = 4 passes by; with the two steps swapped it would be the other
  // way round.
  EXPECT_TRUE(Raycast(s, Ray{{0, 4, 0}, {0, 0, 1}}, 20));
  EXPECT_FALSE(Raycast(s, Ray{{4, 0, 0}, {0, 0, 1}}, 20));
  auto* ball = s.CreateNode("ball")->AddComponent<HitVolume>();
  ball->shape = HitVolume::Shape::Sphere;
  ball->radius = 1;
  ball->GetNode()->SetLocalPosition({0, 0, 3});
  // The ball's front is at 3 - 1 = 2 and the bar's at 4.9, so the ball wins although it was added
  // later.
  auto hit = Raycast(s, Ray{{0, 0, 0}, {0, 0, 1}}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, ball->GetNode());
  EXPECT_NEAR(hit->distance, 2.0f, 1e-4f);
}

TEST(RenderQueueTest, CollectsWhatTheCameraDrawsOpaqueFirst) {
  Scene scene;
  auto* cam = scene.CreateNode("cam")->AddComponent<Camera>();
  // Only layer 0 is drawn, which leaves out "hidden" on layer 3.
  cam->layerMask = 1u << 0;
  auto mesh = std::make_shared<const Mesh>("m", std::vector<Vertex>{}, std::vector<uint32_t>{},
                                           std::vector<SubMesh>{});
  auto glass = Material::Create("Glass");
  glass->blend = BlendMode::Transparent;
  auto add = [&](const char* name, float z, int layer, std::shared_ptr<Material> m) {
    Node* n = scene.CreateNode(name);
    n->SetLocalPosition({0, 0, z});
    n->SetLayer(layer);
    auto* r = n->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->materials = {std::move(m)};
    return r;
  };
  // The windows are added near first but expected far first, as blending needs what lies behind to
  // be drawn already. The opaque body comes before both, even though it stands between them.
  add("windowNear", 2, 0, glass);
  add("windowFar", 8, 0, glass);
  add("body", 5, 0, Material::Create("Body"));
  add("hidden", 5, 3, Material::Create("Body"));
  auto* off = add("off", 5, 0, Material::Create("Body"));
  off->GetNode()->SetActive(false);

  RenderQueue q;
  q.Collect(scene, *cam);
  ASSERT_EQ(q.Meshes().size(), 3u);
  EXPECT_EQ(q.Meshes()[0].renderer->GetNode()->Name(), "body");
  EXPECT_EQ(q.Meshes()[1].renderer->GetNode()->Name(), "windowFar");
  EXPECT_EQ(q.Meshes()[2].renderer->GetNode()->Name(), "windowNear");
  EXPECT_TRUE(q.Meshes()[1].transparent);
}

// A body with its windows in one mesh: the body draws (and writes depth) with the opaque
// meshes, its glass with the transparent ones, so the glass never hides what is inside.
TEST(RenderQueueTest, AMeshWithBothKindsOfSlotsDrawsInBothPasses) {
  Scene scene;
  Camera* cam = scene.CreateNode("cam")->AddComponent<Camera>();
  // The six indices are split into two submeshes of three, one for each slot: slot 0 starts at
  // index 0 and slot 1 at index 3.
  auto mesh = std::make_shared<const Mesh>("shell", std::vector<Vertex>(3),
                                           std::vector<uint32_t>{0, 1, 2, 0, 1, 2},
                                           std::vector<SubMesh>{{0, 0, 3}, {1, 3, 3}});
  auto glass = Material::Create("Glass");
  glass->blend = BlendMode::Transparent;
  auto* shell = scene.CreateNode("shell")->AddComponent<MeshRenderer>();
  shell->mesh = mesh;
  shell->materials = {Material::Create("Body"), glass};
  auto* seat = scene.CreateNode("seat")->AddComponent<MeshRenderer>();
  seat->mesh = mesh;
  seat->materials = {Material::Create("Interior")};  // its second slot is empty: nothing to blend

  RenderQueue q;
  q.Collect(scene, *cam);
  // Two renderers give three entries: the shell once in each pass, the seat only in the opaque
  // one. Both nodes stand at the origin, so at equal depth the shell is expected first, in order
  // of creation.
  ASSERT_EQ(q.Meshes().size(), 3u);
  EXPECT_EQ(q.Meshes()[0].renderer, shell);
  EXPECT_FALSE(q.Meshes()[0].transparent);
  EXPECT_EQ(q.Meshes()[1].renderer, seat);
  EXPECT_FALSE(q.Meshes()[1].transparent);
  EXPECT_EQ(q.Meshes()[2].renderer, shell);
  EXPECT_TRUE(q.Meshes()[2].transparent);
  EXPECT_TRUE(DrawsTransparent(glass.get()));
  EXPECT_FALSE(DrawsTransparent(nullptr));
}

TEST(RenderQueueTest, PerObjectMaterialCopiesLeaveTheSharedOneAlone) {
  Scene scene;
  auto shared = Material::Create("Body", Color{1, 1, 1, 1});
  auto* a = scene.CreateNode("a")->AddComponent<MeshRenderer>();
  // Both slots hold the same material on purpose: MakeMaterialsOwn copies slot by slot, so the
  // last check finds two separate instances.
  a->materials = {shared, shared};
  Node* copy = scene.Copy(*a->GetNode(), nullptr);
  auto* b = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(b->materials[0], shared) << "a copied node shares the materials";
  b->MakeMaterialsOwn();
  b->materials[0]->color = Color{1, 0, 0, 1};
  EXPECT_EQ(shared->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(b->materials[0]->name, "Body");
  EXPECT_NE(b->materials[0], b->materials[1]);
}

// With no camera marked as main, the first one in the scene is taken; the flag then overrides that
// order.
TEST(CameraTest, RenderIntoATargetMarksItDrawnAndMainCameraIsFound) {
  Scene scene;
  auto* first = scene.CreateNode("first")->AddComponent<Camera>();
  auto* preview = scene.CreateNode("preview")->AddComponent<Camera>();
  preview->target = std::make_shared<RenderTarget>(256, 128);
  EXPECT_EQ(Camera::Main(scene), first);
  preview->main = true;
  EXPECT_EQ(Camera::Main(scene), preview);
  // A camera with a target takes its aspect from the target, 256 / 128 = 2, and ignores the screen
  // size passed in.
  EXPECT_FLOAT_EQ(preview->Aspect({1920, 1080}), 2.0f);
  const uint64_t before = preview->target->Version();
  preview->Render();
  EXPECT_EQ(preview->target->Version(), before + 1);
}

}  // namespace
}  // namespace engine
