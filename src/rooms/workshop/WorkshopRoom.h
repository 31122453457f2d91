#pragma once
// The workshop as a 3D scene, built with the room kit: one decoration per workshop level (index
// i is level i), each better equipped than the one before, under a ceiling, with the sky and
// clouds outside the windows:
//   0  a bare brick garage: concrete floor, one small window, a bulb, a bench and old tyres;
//   1  painted walls and a sealed floor with bay lines, two windows, strip lamps, a pegboard of
//      tools, a tyre rack, a tool cabinet and a compressor;
//   2  a tiled floor round an in-ground lift, tall windows on three walls, rows of lamps, tool
//      cabinets and boards, a sign and plants;
//   3  a showroom workshop: polished floor, wood panelling, skylights, light strips, a
//      diagnosis screen, a wall of cabinets and a waiting corner.
// The car stands at the room's origin facing -z, towards the camera's first view. Every prop
// stays outside the orbit camera's reach and off its line to the car (CameraLimits).
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/kit/RoomLevels.h"
#include "rooms/kit/RoomOutside.h"
#include "rules/records/CarData.h"

namespace engine {
class Node;
}  // namespace engine
class Car;
class WorkshopCamera;
class WorkshopClouds;

class WorkshopRoom : public engine::Component {
 public:
  static constexpr int kLevels = 4;

  WorkshopRoom() = default;
  WorkshopRoom(const WorkshopRoom& other) = default;

  // One decoration node per workshop level.
  std::vector<engine::Node*> rooms;
  // Where the car is built.
  engine::Node* carPlace = nullptr;
  WorkshopCamera* cam = nullptr;
  std::vector<WorkshopClouds*> clouds;

  // The room's inside, the same at every level.
  static kit::Shell Shell();
  // Where the room's camera may go: the whole-car orbit, its zoom and pitch limits.
  static kit::Orbit CameraLimits();

  // Builds the room under `parent` (its own camera included), showing level `level`.
  static WorkshopRoom* Build(engine::Node* parent, int level = 0);

  // rooms[i] active exactly for i == index (clamped to the levels there are).
  void ChangeRoom(int index);
  int Level() const { return level_; }
  // Replaces the car in the room with one built from `data` (none: the room stays empty).
  Car* ShowCar(const CarDataPtr& data);
  Car* GetCar() const { return car_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  Car* car_ = nullptr;
  int level_ = 0;
};
