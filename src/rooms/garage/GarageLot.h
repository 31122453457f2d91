#pragma once
// One parking lot of the garage: its place in the row (the lot's node; its car is built as a
// child of it), its numbers (on the back wall and painted on the floor), and its decoration for
// the garage's level, built into `decor` (GarageRoom::Decorate).
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}
class GarageLotNumber;

class GarageLot : public engine::Component {
 public:
  // How a lot's number is written.
  static constexpr const char* kNumberFormat = "{0:000}";

  GarageLot() = default;
  GarageLot(const GarageLot& other) = default;

  GarageLotNumber* number = nullptr;
  GarageLotNumber* floorNumber = nullptr;
  // The decoration shown, and the garage level it was built for (-1: none yet).
  engine::Node* decor = nullptr;
  int32_t decorLevel = -1;

  // Index `index` in the row: its numbers show index + 1.
  void Setup(int32_t index);
  void Show(bool visible);
  int32_t Index() const { return index_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  int32_t index_ = 0;
};
