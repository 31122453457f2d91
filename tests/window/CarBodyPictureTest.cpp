// Each car model drawn from its offer points in a real window shows its body wherever the
// body is the first opaque thing along the look: the seats, the engine bay or the background
// never show through a panel. The car is painted in flat glowing colours (body and trim
// green, interior red, glass a thin blue) and the picture is compared with mesh ray casts
// through the same pixels.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/workshop/Car.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "support/FirstOpaque.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

engine::Camera* g_camera = nullptr;
engine::Node* g_place = nullptr;

std::shared_ptr<engine::Material> Flat(const char* name, engine::Color c) {
  auto m = engine::Material::Create(name, c);
  m->unlit = true;
  if (c.a < 1) m->blend = engine::BlendMode::Transparent;
  return m;
}

class CarBodyPicture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 384;
  static constexpr int kHeight = 240;
  static constexpr int kStep = 4;

  void SetUp() override {
    CarTemplates::Init(&game_.assets);
    MaterialManager::Init(game_.assets);
    ASSERT_NO_FATAL_FAILURE(game_.OpenScene({kWidth, kHeight}, "Cars", [](engine::Scene& scene) {
      g_camera = scene.CreateNode("Eye")->AddComponent<engine::Camera>();
      g_camera->main = true;
      g_camera->fieldOfView = 42;
      g_camera->clearColor = {0, 0, 0, 1};
      g_place = scene.CreateNode("Place");
    }));
  }

  // Repaints the car: what is seen through stays see-through, the interior is red, every
  // other surface green.
  static void Paint(Car& car) {
    const auto skin = Flat("Skin", {0, 1, 0, 1});
    const auto inside = Flat("Inside", {1, 0, 0, 1});
    const auto glass = Flat("Glass", {0, 0, 1, 0.3f});
    for (auto* r : car.GetNode()->GetComponentsInChildren<engine::MeshRenderer>(true))
      for (auto& m : r->materials) {
        if (!m) continue;
        if (engine::DrawsTransparent(m.get()))
          m = glass;
        else
          m = m->name == "Interior" ? inside : skin;
      }
  }

  test::WindowGame game_;
};

TEST_F(CarBodyPicture, TheBodyShowsWhereverItIsInFront) {
  engine::Scene& scene = *g_place->GetScene();
  for (const char* id : {"minnowFactory", "larkspurFactory", "brambleFactory"}) {
    CarTemplatePtr variant = CarTemplates::GetItem(id);
    ASSERT_NE(variant, nullptr) << id;
    Car* car = Car::Create(variant->CreateCarData(), g_place);
    ASSERT_NE(car, nullptr);
    Paint(*car);
    for (const engine::Node* offer : car->offerPoints) {
      SCOPED_TRACE(variant->id + " from " + offer->Name());
      engine::Node* eye = g_camera->GetNode();
      eye->SetPosition(offer->Position());
      eye->SetRotation(offer->Rotation());
      const engine::Picture picture = game_.Frame(2);
      test::SaveShot(picture, "car-body-" + variant->id + "-" + offer->Name() + ".png");
      // The window may come out another size than asked for: measure what was drawn.
      const int width = picture.width;
      const int height = picture.height;
      const glm::vec2 screen{width, height};

      // Whether the body is the first opaque thing through each pixel of a grid (rows from
      // the top).
      const int columns = width / kStep;
      const int rows = height / kStep;
      std::vector<char> body(static_cast<size_t>(columns * rows));
      for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
          const float x = static_cast<float>(i * kStep) + 0.5f;
          const float y = static_cast<float>(height - j * kStep) - 0.5f;
          const auto seen =
              test::FirstOpaque(scene, g_camera->ScreenPointToRay({x, y}, screen), 30);
          body[static_cast<size_t>(j * columns + i)] =
              seen && seen->material && seen->material->name == "Skin";
        }
      auto isBody = [&](int i, int j) { return body[static_cast<size_t>(j * columns + i)] != 0; };
      int checked = 0;
      int wrong = 0;
      for (int j = 1; j + 1 < rows; ++j)
        for (int i = 1; i + 1 < columns; ++i) {
          // Away from the body's edges, where a pixel may show either side.
          if (!isBody(i, j) || !isBody(i - 1, j) || !isBody(i + 1, j) || !isBody(i, j - 1) ||
              !isBody(i, j + 1))
            continue;
          ++checked;
          const test::Pixel p = test::Pixel::At(picture, i * kStep, j * kStep);
          if (p.g > 110 && p.g > p.r + 40) continue;
          if (++wrong <= 5)
            std::cout << "  pixel " << i * kStep << ", " << j * kStep << " shows " << p << "\n";
        }
      EXPECT_GT(checked, 300) << "the car fills a good part of the picture";
      // A pixel here and there where a sliver of a pillar is thinner than the grid's reach.
      EXPECT_LE(wrong, checked / 200) << "of " << checked << " body pixels";
    }
    scene.DestroyNow(car->GetNode());
  }
}

}  // namespace
