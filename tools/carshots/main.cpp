// Renders each car model from each of its offer points, and the workshop room per level.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "toolwindow/ToolWindow.h"

namespace {

WorkshopRoom* g_room = nullptr;

// Puts the room's camera at `distance`, `yaw` and `pitch` (degrees) round its orbit point,
// through the same drag the player makes.
void Look(float distance, float yaw, float pitch) {
  WorkshopCamera& cam = *g_room->cam;
  PlayerCameraSettings settings = WorkshopRoom::CameraLimits().Settings();
  settings.distance = distance;
  cam.Setup(settings, true);
  const float perX = cam.xSpeed * cam.deltaScale / cam.screenSize.x;
  const float perY = cam.ySpeed * cam.deltaScale / cam.screenSize.y;
  cam.Move({yaw / perX, (cam.Y() - pitch) / perY});
}

// The views of each level's pictures: the first view, and two from further round.
struct View {
  const char* suffix;
  float distance, yaw, pitch;
};
const View kRoomViews[] = {{"", 6.5f, 0, 2}, {"_side", 7.0f, 125, 18}, {"_back", 7.0f, 200, 33}};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: carshots <output folder> [assets folder]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  ToolWindow tool(argc > 2 ? argv[2] : SPANNER_DEFAULT_ASSET_DIR);
  const bool open = tool.Open(1280, 720, [](engine::Scene& scene) {
    g_room = WorkshopRoom::Build(scene.CreateNode("Workshop"), 2);
    g_room->cam->orbitAnimation = false;
  });
  if (!open) return 1;

  bool ok = true;
  for (int level = 0; level < WorkshopRoom::kLevels; ++level) {
    g_room->ChangeRoom(level);
    auto t = CarTemplates::GetItem("minnowFactory");
    g_room->ShowCar(t ? t->CreateCarData() : nullptr);
    for (const View& v : kRoomViews) {
      Look(v.distance, v.yaw, v.pitch);
      const std::string name = "room_level" + std::to_string(level) + v.suffix + ".png";
      ok = tool.SaveShot(out / name) && ok;
    }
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
      ok = tool.SaveShot(out / (t->carId + "_offer" + std::to_string(i) + ".png")) && ok;
    }
  }
  return ok ? 0 : 1;
}
