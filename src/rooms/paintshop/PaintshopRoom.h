#pragma once
// The paintshop as a 3D scene, built with the room kit: a spray booth with one decoration per
// paintshop level (index i is level i), each brighter and better equipped:
//   0  a plain booth: sealed concrete, white-washed walls, two lamps and a shelf of paint tins;
//   1  a ventilated booth: filter panels over the car, light bars down the side walls, a mixing
//      bench and a paint-gun board;
//   2  a pro booth: a white grid floor, light panels overhead and light bars down the walls,
//      so metallic paint shows its moving highlights.
// Each booth's key light knows its lights (engine::Light::Room): glossy paint mirrors them.
// The car stands at the origin; the spray nozzles (one per paint mode) sit round it. Every prop
// stays out of the orbit camera's reach and off its line to the car (CameraLimits).
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/kit/RoomLevels.h"
#include "rooms/kit/RoomOutside.h"
#include "rules/records/CarData.h"

class Car;
class SprayEffect;
class WorkshopCamera;
class WorkshopClouds;

class PaintshopRoom : public engine::Component {
 public:
  static constexpr int kLevels = 3;

  PaintshopRoom() = default;
  PaintshopRoom(const PaintshopRoom& other) = default;

  std::vector<engine::Node*> rooms;
  engine::Node* carPlace = nullptr;
  WorkshopCamera* cam = nullptr;
  std::vector<WorkshopClouds*> clouds;
  // Body, windows, wheels.
  std::vector<SprayEffect*> paintEffects;

  static kit::Shell Shell();
  static kit::Orbit CameraLimits();

  // Builds the room under `parent` (its own camera included), showing level `level`.
  static PaintshopRoom* Build(engine::Node* parent, int level = 0);

  void ChangeRoom(int index);
  int Level() const { return level_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  int level_ = 0;
};
