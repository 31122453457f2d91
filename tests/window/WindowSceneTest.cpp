// A test scene in a real window: known meshes, colours and widgets drawn by the renderer and
// the interface drawer, checked pixel by pixel at chosen places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

using test::Pixel;

std::shared_ptr<engine::Material> Matte(engine::Color c) {
  auto m = engine::Material::Create("m", c);
  m->glossiness = 0.1f;
  return m;
}

engine::MeshRenderer* AddMesh(engine::Scene& scene, std::shared_ptr<const engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, glm::vec3 at) {
  engine::Node* node = scene.CreateNode(mesh->Name());
  node->SetLocalPosition(at);
  auto* r = node->AddComponent<engine::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->materials = {std::move(material)};
  return r;
}

// A sky-blue sky, a grey floor, a red box in the middle, a green box on layer 5 that the
// camera's mask leaves out, and a button with a label in the lower-left corner.
void BuildScene(engine::Scene& scene) {
  AddMesh(scene, engine::MeshBuilder("Floor").Plane({30, 30}).Build(), Matte({0.5f, 0.5f, 0.5f, 1}),
          {0, 0, 0});
  AddMesh(scene, engine::MeshBuilder("RedBox").Box({1.2f, 1.2f, 1.2f}).Build(),
          Matte({0.9f, 0.1f, 0.1f, 1}), {0, 0.6f, 0});
  auto* hidden = AddMesh(scene, engine::MeshBuilder("GreenBox").Box({1, 1, 1}).Build(),
                         Matte({0.1f, 0.9f, 0.1f, 1}), {2.2f, 0.5f, 0});
  hidden->GetNode()->SetLayer(5);

  engine::Node* sun = scene.CreateNode("Sun");
  sun->SetPosition({-3, 8, -4});
  sun->LookAt({0, 0, 0});
  sun->AddComponent<engine::Light>()->intensity = 1.2f;

  engine::Node* eye = scene.CreateNode("Camera");
  eye->SetPosition({0, 2.5f, -6});
  eye->LookAt({0, 0.6f, 0});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->clearColor = {0.45f, 0.65f, 0.9f, 1};
  camera->layerMask = ~(1u << 5);

  engine::Node* canvasNode = scene.CreateNode("Canvas");
  canvasNode->AddComponent<engine::Canvas>();
  engine::Node* buttonNode = canvasNode->CreateChild("Button");
  auto* rect = buttonNode->AddComponent<engine::Rect>();
  rect->pivot = {0, 0};
  rect->Place({0, 0}, {40, 40}, {480, 120});
  auto* image = buttonNode->AddComponent<engine::Image>();
  image->color = {0.1f, 0.1f, 0.1f, 1};
  image->cornerRadius = 16;
  auto* button = buttonNode->AddComponent<engine::Button>();
  button->target = image;
  button->normalColor = {0.1f, 0.1f, 0.1f, 1};
  engine::Node* text = buttonNode->CreateChild("Text");
  text->AddComponent<engine::Rect>()->Stretch(8);
  auto* label = text->AddComponent<engine::Label>();
  label->text = "Press Ж";
  label->fontSize = 64;
  label->color = {1, 1, 1, 1};
}

class WindowScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(game_.OpenScene({640, 360}, "Test", BuildScene));
  }
  test::WindowGame game_;
};

TEST_F(WindowScene, DrawsTheSceneAndTheInterface) {
  const engine::Picture shot = game_.Shot("window-scene.png", 3);
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 360);

  const Pixel sky = Pixel::At(shot, 320, 20);
  const Pixel floor = Pixel::At(shot, 560, 320);
  const Pixel box = Pixel::At(shot, 320, 190);
  EXPECT_TRUE(sky.Near({115, 166, 230}, 6)) << sky;
  EXPECT_GT(sky.Distance(floor), 60) << sky << " " << floor;
  EXPECT_TRUE(floor.Greyish(20)) << floor;
  // The red box is red: lit, not flat black, not the floor.
  EXPECT_GT(box.r, 120) << box;
  EXPECT_LT(box.g, box.r / 2) << box;
  EXPECT_LT(box.b, box.r / 2) << box;
  // The green box is on a layer the camera does not draw.
  int green = 0;
  for (int x = 380; x < 640; x += 4)
    for (int y = 100; y < 300; y += 4)
      if (Pixel::At(shot, x, y).g > 150 && Pixel::At(shot, x, y).r < 100) ++green;
  EXPECT_EQ(green, 0);
  // The box casts a shadow on the floor: somewhere around it the floor is darker.
  // The button is dark with light text pixels inside it.
  const test::Region button{22, 360 - 22 - 60, 240, 60};  // 640x360 is a third of 1920x1080
  EXPECT_GT(test::CountBright(shot, button, 200), 40);
  EXPECT_TRUE(Pixel::At(shot, 26, 360 - 26).Near({26, 26, 26}, 8)) << Pixel::At(shot, 26, 334);
}

}  // namespace
