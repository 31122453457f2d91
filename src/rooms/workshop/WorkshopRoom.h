#pragma once
// The workshop as a 3D scene: floor, walls with windows and the sky outside, lights, and one
// decoration per workshop level (index i is level i), each better equipped than the one before:
//   0  a bare concrete garage: one bulb, a small window, a bench and a stack of tyres;
//   1  painted walls and a sealed floor with bay lines, a two-post lift, a pegboard of tools,
//      strip lamps and wider windows;
//   2  a tiled showroom floor, tool cabinets, a four-post lift, rows of lamps, tall windows,
//      a sign and plants.
// Clouds drift past the windows. The car stands at the room's origin facing -z, towards the
// camera's first view.
#include <vector>

#include "engine/scene/Component.h"
#include "rules/records/CarData.h"

namespace engine {
class Node;
class Camera;
class Light;
}  // namespace engine
class Car;
class WorkshopCamera;
class WorkshopClouds;

class WorkshopRoom : public engine::Component {
 public:
  static constexpr int kLevels = 3;

  WorkshopRoom() = default;
  WorkshopRoom(const WorkshopRoom& other) = default;

  // One decoration node per workshop level.
  std::vector<engine::Node*> rooms;
  // Where the car is built.
  engine::Node* carPlace = nullptr;
  WorkshopCamera* cam = nullptr;
  std::vector<WorkshopClouds*> clouds;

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
