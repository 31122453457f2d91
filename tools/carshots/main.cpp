// Renders each car model from each of its offer points, and the workshop room per level.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/Screenshot.h"
#include "engine/storage/MemoryStore.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"

namespace {

WorkshopRoom* g_room = nullptr;

bool Save(engine::GameWindow& window, const std::filesystem::path& file) {
  for (int i = 0; i < 3; ++i)
    window.Step(1.0f / 60.0f);
  std::string error;
  if (!engine::WritePng(window.Capture(), file, &error)) {
    std::cerr << file << ": " << error << "\n";
    return false;
  }
  std::cout << "wrote " << file.string() << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: carshots <output folder> [assets folder]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  engine::Assets assets(argc > 2 ? argv[2] : SPANNER_DEFAULT_ASSET_DIR);
  engine::MemoryStore store;
  engine::Random random;
  engine::Platform platform;
  platform.store = &store;
  platform.assets = &assets;
  platform.random = &random;
  CarTemplates::Init(&assets);
  MaterialManager::Init(assets);

  engine::GameWindow window(platform, assets);
  engine::WindowOptions options;
  options.width = 1280;
  options.height = 720;
  options.hidden = true;
  std::string error;
  if (!window.Open(options, false, &error)) {
    std::cerr << "window: " << error << "\n";
    return 1;
  }
  window.Loop().Scenes().Register(0, "Shots", [](engine::Scene& scene) {
    g_room = WorkshopRoom::Build(scene.CreateNode("Workshop"), 2);
    g_room->cam->orbitAnimation = false;
  });
  window.Loop().Scenes().LoadNow(0);

  bool ok = true;
  for (int level = 0; level < WorkshopRoom::kLevels; ++level) {
    g_room->ChangeRoom(level);
    auto t = CarTemplates::GetItem("minnowFactory");
    g_room->ShowCar(t ? t->CreateCarData() : nullptr);
    g_room->cam->Setup(PlayerCameraSettings{{0, 0.9f, 0}, 8.5f, {2, 60}}, true);
    g_room->cam->Move({-1400, -160});
    ok = Save(window, out / ("room_level" + std::to_string(level) + ".png")) && ok;
  }
  g_room->ChangeRoom(0);
  for (const CarTemplatePtr& t : CarTemplates::GetItems()) {
    if (!t->factory) continue;
    Car* car = g_room->ShowCar(t->CreateCarData());
    if (!car) continue;
    engine::Node* eye = g_room->cam->GetNode();
    for (size_t i = 0; i < car->offerPoints.size(); ++i) {
      const bool last = i + 1 == car->offerPoints.size();
      car->OpenHood(last);
      eye->SetPosition(car->offerPoints[i]->Position());
      eye->SetRotation(car->offerPoints[i]->Rotation());
      ok = Save(window, out / (t->carId + "_offer" + std::to_string(i) + ".png")) && ok;
    }
  }
  return ok ? 0 : 1;
}
