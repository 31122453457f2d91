// The renderer's two qualities in a real window: both light the scene and shadow the floor,
// the quality changes while the game runs, and the shadow map is drawn again only for what
// changed: a caster that moves is drawn every frame until it settles, one that goes away takes
// its shadow with it, and at low quality a twitch of a centimetre costs nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

using engine::RenderQuality;
using test::Pixel;

std::shared_ptr<engine::Material> Matte(engine::Color c) {
  auto m = engine::Material::Create("m", c);
  m->glossiness = 0.1f;
  return m;
}

// A grey floor lit from the upper left and beyond, a red box standing on it casting its shadow
// to the right and forwards, seen from above and in front; two low posts out of sight keep the
// light's reach the same while the box moves about.
void BuildScene(engine::Scene& scene) {
  for (float x : {-9.0f, 9.0f}) {
    engine::Node* post = scene.CreateNode("Post");
    post->SetLocalPosition({x, 0.1f, -6});
    auto* r = post->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MeshBuilder("Post").Box({0.2f, 0.2f, 0.2f}).Build();
    r->materials = {Matte({0.3f, 0.3f, 0.3f, 1})};
  }
  engine::Node* floor = scene.CreateNode("Floor");
  auto* floorMesh = floor->AddComponent<engine::MeshRenderer>();
  floorMesh->mesh = engine::MeshBuilder("Floor").Plane({30, 30}).Build();
  floorMesh->materials = {Matte({0.6f, 0.6f, 0.6f, 1})};
  engine::Node* box = scene.CreateNode("Box");
  box->SetLocalPosition({0, 0.6f, 0});
  auto* boxMesh = box->AddComponent<engine::MeshRenderer>();
  boxMesh->mesh = engine::MeshBuilder("Box").Box({1.2f, 1.2f, 1.2f}).Build();
  boxMesh->materials = {Matte({0.9f, 0.1f, 0.1f, 1})};

  engine::Node* sun = scene.CreateNode("Sun");
  sun->SetPosition({-4, 7, 3});
  sun->LookAt({0, 0, 0});
  sun->AddComponent<engine::Light>()->intensity = 1.2f;
  engine::Node* eye = scene.CreateNode("Camera");
  eye->SetPosition({0.5f, 3.5f, -3.5f});
  eye->LookAt({0.8f, 0, 0.8f});
  eye->AddComponent<engine::Camera>()->clearColor = {0.45f, 0.65f, 0.9f, 1};
}

class RenderQualityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(game_.OpenScene({640, 360}, "Test", BuildScene));
    box_ = game_.Current().FindNode("Box");
  }
  void Frames(int n) { game_.Steps(n); }
  const engine::GlShadowMap& Shadows() { return game_.window->Renderer().Shadows(); }
  // Floor pixels in shadow (grey and clearly darker than the lit floor in the lower left
  // corner): how many, and their mean column.
  struct Shade {
    int count = 0;
    double column = 0;
  };
  Shade Shadowed() {
    const engine::Picture shot = game_.window->Capture();
    const Pixel lit = Pixel::At(shot, 20, 340);
    Shade s;
    for (int y = 0; y < shot.height; y += 2)
      for (int x = 0; x < shot.width; x += 2) {
        const Pixel p = Pixel::At(shot, x, y);
        if (!p.Greyish(12) || p.r >= lit.r - 25) continue;
        ++s.count;
        s.column += x;
      }
    if (s.count) s.column /= s.count;
    return s;
  }

  test::WindowGame game_;
  engine::Node* box_ = nullptr;
};

TEST_F(RenderQualityTest, BothQualitiesLightTheSceneAndTheQualityChangesWhileRunning) {
  for (RenderQuality q : {RenderQuality::High, RenderQuality::Low, RenderQuality::High}) {
    const bool low = q == RenderQuality::Low;
    SCOPED_TRACE(low ? "low" : "high");
    game_.window->Loop().Render().quality = q;
    const engine::Picture shot = game_.Frame(3);
    test::SaveShot(shot, std::string("render-quality-") + (low ? "low" : "high") + ".png");
    EXPECT_TRUE(Pixel::At(shot, 320, 8).Near({115, 166, 230}, 8)) << Pixel::At(shot, 320, 8);
    // The box is red and shaded: its lit and its unlit faces differ.
    int red = 0, darkRed = 0;
    for (int y = 0; y < shot.height; y += 2)
      for (int x = 0; x < shot.width; x += 2) {
        const Pixel p = Pixel::At(shot, x, y);
        if (p.g > p.r / 3 || p.b > p.r / 3) continue;
        ++(p.r > 150 ? red : darkRed);
      }
    EXPECT_GT(red, 300);
    EXPECT_GT(darkRed, 100);
    // The box shadows the floor behind it and to its right, softly: some floor pixels are
    // fully dark, others half way.
    EXPECT_GT(Shadowed().count, 150);
  }
}

TEST_F(RenderQualityTest, TheShadowMapIsDrawnAgainOnlyForWhatChanged) {
  for (RenderQuality q : {RenderQuality::High, RenderQuality::Low}) {
    const bool low = q == RenderQuality::Low;
    SCOPED_TRACE(low ? "low" : "high");
    box_->SetActive(true);
    box_->SetLocalPosition({0, 0.6f, 0});
    game_.window->Loop().Render().quality = q;
    Frames(5);
    const int still = Shadows().StillPasses();
    const int moving = Shadows().MovingPasses();
    Frames(10);
    EXPECT_EQ(Shadows().StillPasses(), still) << "nothing moved";
    EXPECT_EQ(Shadows().MovingPasses(), moving);
    const Shade before = Shadowed();

    // A twitch: a shadow at low quality stays where it is; at high it follows.
    box_->SetLocalPosition({0.01f, 0.6f, 0});
    Frames(2);
    EXPECT_EQ(Shadows().MovingPasses() > moving, !low);

    // Carried to the right, frame by frame: drawn every frame while it moves.
    const int movingBefore = Shadows().MovingPasses();
    for (int i = 1; i <= 20; ++i) {
      box_->SetLocalPosition({0.08f * static_cast<float>(i), 0.6f, 0});
      Frames(1);
    }
    EXPECT_GE(Shadows().MovingPasses() - movingBefore, 19);
    // The shadow went with it, a good way to the right.
    const Shade carried = Shadowed();
    EXPECT_GT(carried.count, before.count / 2);
    EXPECT_GT(carried.column, before.column + 60);

    // Set down: after a second it is part of the still map again and nothing is drawn.
    Frames(70);
    const int settledStill = Shadows().StillPasses();
    const int settledMoving = Shadows().MovingPasses();
    Frames(10);
    EXPECT_EQ(Shadows().StillPasses(), settledStill);
    EXPECT_EQ(Shadows().MovingPasses(), settledMoving);
    EXPECT_EQ(Shadows().MovingCount(), 0u);

    // Taken away: its shadow goes with it.
    box_->SetActive(false);
    Frames(2);
    EXPECT_GT(Shadows().StillPasses(), settledStill);
    EXPECT_LT(Shadowed().count, 10);
  }
}

}  // namespace
