#pragma once
// Jack stands under the wheels: stand i shows exactly while no chassis part of wheel group i is
// attached, so the car stands on a jack wherever a wheel is missing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}
class Car;

class CarJacks : public engine::Component {
 public:
  CarJacks() = default;
  CarJacks(const CarJacks& other) = default;

  std::vector<std::string> wheelGroups;
  std::vector<engine::Node*> jacksItems;

  void Setup(Car* car);
  void Check();
  const std::vector<int32_t>& AttachedPartsCount() const { return attachedPartsCount_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  Car* car_ = nullptr;
  std::vector<int32_t> attachedPartsCount_;
};
