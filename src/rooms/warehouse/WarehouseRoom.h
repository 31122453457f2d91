#pragma once
// The warehouse as a 3D scene, built with the room kit: a store room of racks round a packing
// table, one decoration per warehouse level (index i is level i, the last one held by every
// higher level): more racks, better light and a tidier floor as the warehouse grows. The
// camera looks at the packing table from the orbit's limits (CameraLimits), clear of every
// prop.
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/kit/RoomLevels.h"
#include "rooms/kit/RoomOutside.h"

class WorkshopCamera;
class WorkshopClouds;

class WarehouseRoom : public engine::Component {
 public:
  static constexpr int kLevels = 3;

  WarehouseRoom() = default;
  WarehouseRoom(const WarehouseRoom& other) = default;

  std::vector<engine::Node*> rooms;
  WorkshopCamera* cam = nullptr;
  std::vector<WorkshopClouds*> clouds;

  static kit::Shell Shell();
  static kit::Orbit CameraLimits();
  // Decoration of a warehouse level: the levels share out the decorations evenly.
  static int LookOf(int level, int levels);

  static WarehouseRoom* Build(engine::Node* parent, int look = 0);
  void ChangeRoom(int index);
  int Level() const { return level_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  int level_ = 0;
};
