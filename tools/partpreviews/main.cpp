// Writes the preview picture of every part of every car model.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/Screenshot.h"
#include "partpreviews/ScrapPreview.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarPartRenderer.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "toolwindow/ToolWindow.h"

namespace {

// Both pointers are set inside the callback given to Open, which captures nothing, and main reads
// them once Open has returned true.
CarPartRenderer* g_renderer = nullptr;
engine::Node* g_place = nullptr;

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : SPANNER_DEFAULT_ASSET_DIR;
  ToolWindow tool(root);
  const bool open = tool.Open(320, 320, [](engine::Scene& scene) {
    engine::Node* sun = scene.CreateNode("Sun");
    sun->SetPosition({-3, 6, -4});
    sun->LookAt({0, 0, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 1.1f;
    light->ambient = {0.5f, 0.5f, 0.55f, 1};
    engine::Node* eye = scene.CreateNode("PreviewCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 30;
    // Zero alpha leaves the area around a part transparent in the picture.
    camera->clearColor = {0, 0, 0, 0};
    camera->drawEveryFrame = false;
    g_renderer = scene.CreateNode("PartRenderer")->AddComponent<CarPartRenderer>();
    g_renderer->camera = camera;
    g_renderer->rTex =
        std::make_shared<engine::RenderTarget>(CarPartRenderer::kSize, CarPartRenderer::kSize);
    // The camera and the renderer share one target, and the scrap picture at the end is drawn into
    // it too.
    camera->target = g_renderer->rTex;
    g_place = scene.CreateNode("CarPlace");
  });
  if (!open) return 1;
  tool.Window().Step(1.0f / 60.0f);

  int written = 0;
  bool ok = true;
  std::string error;
  for (const CarTemplatePtr& t : CarTemplates::GetItems()) {
    if (!t->factory) continue;
    CarDataPtr data = t->CreateCarData();
    Car* car = Car::Create(data, g_place);
    if (!car) continue;
    // This is a pass of its own because CreatePreview takes the whole car: every part has its
    // record before the first picture is drawn. Parts already attached keep the record they have.
    for (CarPartObject* part : car->Parts()) {
      // Parts of the other variants get a record too, so they draw in their own paint.
      if (!part->Attached()) part->Attach(std::make_shared<CarPartData>(part->id, 0));
    }
    for (CarPartObject* part : car->Parts()) {
      CarPartRenderer::Preview p = g_renderer->CreatePreview(*car, *part);
      const std::filesystem::path file = root / p.path;
      std::filesystem::create_directories(file.parent_path());
      // A picture that fails to write is reported and skipped, so the rest still get written; ok
      // remembers the failure for the exit code.
      if (!engine::WritePng(p.picture, file, &error)) {
        std::cerr << file << ": " << error << "\n";
        ok = false;
        continue;
      }
      ++written;
    }
    // Every car is built under the same g_place, so this one has to be gone before the next is
    // created, or it would stand in the next car's pictures.
    g_place->GetScene()->DestroyNow(car->GetNode());
  }
  // The warehouse's scrap item, beside the parts.
  {
    const std::filesystem::path file = root / "Textures/Previews/trashBag.png";
    if (engine::WritePng(DrawScrapPreview(g_place, g_renderer->camera, g_renderer->rTex), file,
                         &error))
      ++written;
    else {
      std::cerr << file << ": " << error << "\n";
      ok = false;
    }
  }
  std::cout << "wrote " << written << " previews\n";
  // The exit code is 1 if the window did not open or if a picture could not be written.
  return ok ? 0 : 1;
}
