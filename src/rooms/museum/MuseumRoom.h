#pragma once
// The museum as a 3D scene, built with the room kit: a tall gallery with a polished stone
// floor and windows down both sides, a round stand in the middle where the shown car is built
// (`container`), the model's year glowing on the wall behind it (`year`), spotlights over the
// stand and the cars' posters round the walls, with the sky and the yard outside. The museum
// has one look: it has no upgrades.
#include "engine/scene/Component.h"
#include "rooms/kit/RoomLevels.h"
#include "rooms/kit/RoomOutside.h"

namespace engine {
class Node;
}
class GarageLotNumber;
class WorkshopCamera;

class MuseumRoom : public engine::Component {
 public:
  MuseumRoom() = default;
  MuseumRoom(const MuseumRoom& other) = default;

  // The top of the stand: the car is built here.
  engine::Node* container = nullptr;
  GarageLotNumber* year = nullptr;
  WorkshopCamera* cam = nullptr;

  static kit::Shell Shell();
  // The orbit round the car on the stand.
  static kit::Orbit CameraLimits();
  // How high the stand lifts the car.
  static constexpr float kStandHeight = 0.18f;

  static MuseumRoom* Build(engine::Node* parent);

 protected:
  void OnCopied(const engine::CloneMap& map) override;
};
