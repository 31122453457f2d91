// The orbit camera: placement with pitch wrap and clamp, drag scaling, idle drift on the fixed
// step, glides, spins, ray casts, wheel and pinch zoom; and its rotator and the cloud field.
#include <gtest/gtest.h>

#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopCameraRotator.h"
#include "rooms/services/WorkshopClouds.h"

namespace {

class WorkshopCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Node* node = scene_.CreateNode("Camera");
    camera_ = node->AddComponent<engine::Camera>();
    cam_ = node->AddComponent<WorkshopCamera>();
    cam_->cam = camera_;
    cam_->screenSize = {1000, 500};
    cam_->Setup(PlayerCameraSettings{{0, 1, 0}, 5, {-10, 80}}, true);
  }
  void Frame(float dt) {
    scene_.GetTime().BeginFrame(dt);
    scene_.Update();
    scene_.AdvanceSequences(dt);
    scene_.LateUpdate();
    scene_.FlushDestroyed();
  }

  engine::Scene scene_{"CameraTest"};
  engine::Camera* camera_ = nullptr;
  WorkshopCamera* cam_ = nullptr;
};

TEST_F(WorkshopCameraTest, SitsBehindThePointLookingAtIt) {
  cam_->xSpeed = 1;
  cam_->ySpeed = 1;
  cam_->Move({90, -15});  // yaw 90, pitch 30 on a 1000 x 500 screen
  EXPECT_FLOAT_EQ(cam_->X(), 90);
  EXPECT_FLOAT_EQ(cam_->Y(), 30);
  engine::Node* node = cam_->GetNode();
  const glm::vec3 toPoint = glm::vec3(0, 1, 0) - node->Position();
  EXPECT_NEAR(glm::length(toPoint), 5, 1e-4f);
  EXPECT_NEAR(glm::dot(glm::normalize(toPoint), node->Forward()), 1, 1e-5f);
  EXPECT_GT(node->Position().y, 1);  // pitched down onto the point from above
  EXPECT_LT(node->Position().x, 0);  // yawed a quarter round: looking along +x
}

TEST_F(WorkshopCameraTest, PitchWrapsThenClamps) {
  struct Case {
    float dy;  // pixels; each pixel lowers the pitch by 2 degrees here
    float pitch;
  };
  const std::vector<Case> cases = {{-185, 10}, {200, -10}, {-20, 40}, {-60, 80}, {10, -10}};
  for (const Case& c : cases) {
    cam_->Setup(5, {0, 1, 0});
    cam_->Move({0, c.dy});
    EXPECT_FLOAT_EQ(cam_->Y(), c.pitch) << c.dy;
  }
  // 370 became 10 and stays 10.
  cam_->Setup(5, {0, 1, 0});
  cam_->Move({0, -185});
  cam_->Move({0, 0});
  EXPECT_FLOAT_EQ(cam_->Y(), 10);
}

TEST_F(WorkshopCameraTest, DragsScaleWithTheScreen) {
  cam_->Setup(PlayerCameraSettings{{0, 1, 0}, 5, {-90, 90}}, true);
  cam_->xSpeed = 0.2f;
  cam_->ySpeed = 1;
  cam_->Move({10, 5});
  EXPECT_FLOAT_EQ(cam_->X(), 2);
  EXPECT_FLOAT_EQ(cam_->Y(), -10);
  cam_->screenSize = {2000, 1000};  // the same drag turns half as far on a bigger screen
  cam_->Move({10, 5});
  EXPECT_FLOAT_EQ(cam_->X(), 3);
  EXPECT_FLOAT_EQ(cam_->Y(), -15);
}

TEST_F(WorkshopCameraTest, DriftsOnTheFixedStepAfterTheIdleDelay) {
  cam_->orbitAnimation = true;
  cam_->Setup(5, {0, 1, 0});      // idle timer: now + 5
  for (int i = 0; i < 20; ++i) {  // 5 seconds
    Frame(0.25f);
    scene_.FixedUpdate();
  }
  EXPECT_FLOAT_EQ(cam_->X(), 0);
  Frame(0.02f);
  for (int i = 0; i < 3; ++i)
    scene_.FixedUpdate();
  EXPECT_FLOAT_EQ(cam_->X(), 3);  // one degree per step, not scaled by time
  cam_->Move({0, 0});             // input pushes the drift back
  scene_.FixedUpdate();
  EXPECT_FLOAT_EQ(cam_->X(), 3);
  cam_->orbitAnimation = false;
  for (int i = 0; i < 30; ++i)
    Frame(0.25f);
  scene_.FixedUpdate();
  EXPECT_FLOAT_EQ(cam_->X(), 3);
}

TEST_F(WorkshopCameraTest, GlidesToNewSettingsAndAStoppedGlideNeverCallsBack) {
  Frame(0.01f);
  int first = 0;
  int second = 0;
  cam_->Setup(PlayerCameraSettings{{0, 1, 10}, 9, {0, 45}}, [&] { ++first; });
  EXPECT_EQ(cam_->YRange(), glm::vec2(0, 45));  // limits at once
  for (int i = 0; i < 6; ++i)
    Frame(0.1f);
  // Part of the way there.
  EXPECT_GT(cam_->Distance(), 5.5f);
  EXPECT_LT(cam_->Distance(), 8.5f);
  const glm::vec3 midway = cam_->Point();
  cam_->Setup(PlayerCameraSettings{{0, 1, 0}, 3, {0, 45}}, [&] { ++second; });
  Frame(0.1f);
  Frame(0.1f);
  // The second glide starts from where the first had got to.
  EXPECT_LT(cam_->Point().z, midway.z);
  EXPECT_GT(cam_->Point().z, 0.5f);
  for (int i = 0; i < 12; ++i)
    Frame(0.1f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(cam_->Distance(), 3);
  EXPECT_EQ(cam_->Point(), glm::vec3(0, 1, 0));
  EXPECT_FALSE(cam_->Animating());
}

TEST_F(WorkshopCameraTest, SpinsRoundTheCar) {
  Frame(0.01f);
  cam_->Move({0, -20});
  int done = 0;
  cam_->Orbit({1, 0}, 180, 2.5f, [&] { ++done; });
  EXPECT_FLOAT_EQ(cam_->Y(), 0);
  for (int i = 0; i < 200 && !done; ++i)
    Frame(1.0f / 60.0f);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(cam_->X(), 450, 4);
  // A glide stops the spin; its callback is not called again.
  cam_->Orbit({1, 0}, 180, 2.5f, [&] { ++done; });
  cam_->Setup(PlayerCameraSettings{{0, 1, 0}, 5, {-10, 80}}, std::function<void()>());
  for (int i = 0; i < 200; ++i)
    Frame(1.0f / 60.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(WorkshopCameraTest, CastsThroughTheScreenWithinReachAndMask) {
  cam_->Setup(PlayerCameraSettings{{0, 1, 0}, 5, {-10, 80}}, true);  // at z = -5
  engine::Node* box = scene_.CreateNode("Box");
  box->SetPosition({0, 1, 0});
  box->AddComponent<engine::HitVolume>()->size = {1, 1, 1};
  EXPECT_EQ(cam_->Cast({500, 250}), box);
  EXPECT_EQ(cam_->Cast({20, 20}), nullptr);  // off to the side
  box->SetLayer(4);
  cam_->Setup(~(1u << 4), {0.1f, 50});
  EXPECT_EQ(cam_->Cast({500, 250}), nullptr);
  EXPECT_FLOAT_EQ(camera_->farClip, 50);
  cam_->Setup(0xFFFFFFFFu, {0.1f, 50});
  box->SetPosition({0, 1, 16});  // 21 units away: out of reach
  EXPECT_EQ(cam_->Cast({500, 250}), nullptr);
  box->SetPosition({0, 1, 14});
  EXPECT_EQ(cam_->Cast({500, 250}), box);
}

TEST_F(WorkshopCameraTest, RotatorTurnsTheCameraEveryFrame) {
  cam_->xSpeed = 1;
  auto* rotator = scene_.CreateNode("Rotator")->AddComponent<WorkshopCameraRotator>();
  rotator->cam = cam_;
  rotator->direction = {5, 0, 99};
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(cam_->X(), 10);  // 5 px = 5 degrees per frame on a 1000 px screen
}

TEST(WorkshopClouds, PrewarmsSpawnsDriftsAndRemovesFarClouds) {
  engine::Scene scene("Clouds");
  engine::Node* cloud = scene.CreateNode("Cloud");
  cloud->SetActive(false);
  engine::Node* fieldNode = scene.CreateNode("Field");
  auto* field = fieldNode->AddComponent<WorkshopClouds>();
  field->cloudTemplate = cloud;
  field->spawnOffsetX = 3;
  field->maxDistance = 10;
  field->moveSpeed = 4;
  field->spawnDelay = {1, 1};
  field->prewarmCount = 5;
  field->Init();
  ASSERT_EQ(field->Clouds().size(), 5u);
  for (engine::Node* c : field->Clouds()) {
    EXPECT_LE(std::abs(c->Position().x), 3.0f);
    EXPECT_GE(c->Position().z, 0.0f);
    EXPECT_LE(c->Position().z, 10.0f);
    EXPECT_TRUE(c->ActiveSelf());
  }
  auto frame = [&](float dt) {
    scene.GetTime().BeginFrame(dt);
    scene.Update();
    scene.FlushDestroyed();
  };
  frame(0.25f);  // the first frame spawns one at once
  EXPECT_EQ(field->Clouds().size(), 6u);
  // After 3 seconds every cloud has drifted 12 units: all the prewarmed ones are gone, and
  // a new one came every second.
  for (int i = 0; i < 12; ++i)
    frame(0.25f);
  for (engine::Node* c : field->Clouds())
    EXPECT_LT(c->Position().z, 10.0f);
  EXPECT_GE(field->Clouds().size(), 3u);
  EXPECT_LE(field->Clouds().size(), 4u);
  field->Show(false);
  EXPECT_FALSE(fieldNode->ActiveSelf());
}

TEST(WorkshopClouds, NoPrewarmStartsEmpty) {
  engine::Scene scene("Clouds");
  auto* field = scene.CreateNode("Field")->AddComponent<WorkshopClouds>();
  field->cloudTemplate = scene.CreateNode("Cloud");
  field->prewarm = false;
  field->Init();
  EXPECT_TRUE(field->Clouds().empty());
}

}  // namespace

namespace {

// Zoom steps (the wheel, a pinch through the touch area) come nearer a tenth each, within the
// room's range of the distance the view was set up with.
TEST(WorkshopCameraZoom, StepsZoomWithinTheRoomsRange) {
  engine::Scene scene("Zoom");
  engine::Node* node = scene.CreateNode("Camera");
  auto* cam = node->AddComponent<WorkshopCamera>();
  cam->cam = node->AddComponent<engine::Camera>();
  cam->zoomRange = {0.5f, 1.0f};
  cam->Setup(PlayerCameraSettings{{0, 1, 0}, 6, {-10, 80}}, true);
  auto placed = [&] {
    scene.GetTime().BeginFrame(0.02f);
    scene.Update();
    return glm::length(node->Position() - glm::vec3(0, 1, 0));
  };
  cam->Zoom(1);  // one step towards the car
  EXPECT_NEAR(placed(), 6 * 0.9f, 1e-3f);
  cam->Zoom(-5);  // far back: held at the room's farthest
  EXPECT_NEAR(placed(), 6, 1e-3f);
  cam->Zoom(40);  // far in: held at the nearest
  EXPECT_NEAR(placed(), 3, 1e-3f);
  // Nonsense steps change nothing.
  cam->Zoom(0);
  cam->Zoom(std::numeric_limits<float>::quiet_NaN());
  EXPECT_NEAR(placed(), 3, 1e-3f);
}

}  // namespace
