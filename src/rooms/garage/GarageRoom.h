#pragma once
// The garage as a 3D scene, built with the room kit: a hall of parking bays in a row along +x,
// one bay per lot (GarageLot, 7 m apart), closed by an end wall at each end; the far one
// (`end`) moves behind the last lot when lots are added. Each garage level has its own look
// (GarageLooks.h): the hall's ends and the light switch by level, and each lot carries a copy
// of its level's bay decoration, made when the lot is decorated.
//
// The cars stand on their lots facing -z, towards the camera's first view. Nothing of the
// room casts a shadow, so the light's shadow map covers the cars alone however long the row.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/kit/RoomOutside.h"

namespace engine {
class Node;
}
class GarageLot;
class WorkshopCamera;

class GarageRoom : public engine::Component {
 public:
  GarageRoom() = default;
  GarageRoom(const GarageRoom& other) = default;

  // One key light per level, and the two ends of the hall by level.
  std::vector<engine::Node*> lights;
  std::vector<engine::Node*> startLevels;
  std::vector<engine::Node*> endLevels;
  // The bay decorations by level, kept inactive as templates.
  std::vector<engine::Node*> decors;
  // The lots' parent (at the room's origin: lot i stands at i bays along +x) and the far end.
  engine::Node* lotsNode = nullptr;
  engine::Node* end = nullptr;
  // A lot without a decoration, copied for each new lot.
  GarageLot* lotTemplate = nullptr;
  // A dust cover on a car shape: what a lot shows for a car whose model cannot be built.
  engine::Node* coverTemplate = nullptr;
  WorkshopCamera* cam = nullptr;

  // The distance from one lot to the next.
  static glm::vec3 LotOffset();
  // Where the camera may go round a car: its distance, zoom and pitch.
  static kit::Orbit CameraLimits();

  // Builds the room under `parent` with `lots` lots placed and decorated for `level`.
  static GarageRoom* Build(engine::Node* parent, int32_t level, int32_t lots);

  // The hall's ends and light for `level` (clamped to the looks there are); the lots keep
  // theirs until decorated again.
  void ChangeRoom(int32_t level);
  int32_t Level() const { return level_; }
  // Gives the lot the bay decoration of the level shown (nothing when it has it already).
  void Decorate(GarageLot& lot);

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  int32_t level_ = 0;
};
