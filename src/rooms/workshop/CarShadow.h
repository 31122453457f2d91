#pragma once
// The ground shadow under a car, shown only while a body part of the floor group is attached.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class Car;

class CarShadow : public engine::Component {
 public:
  CarShadow() = default;
  CarShadow(const CarShadow& other) = default;

  std::string bottomGroupId;

  void Setup(Car* car);
  void Check();
  int32_t AttachedParts() const { return attachedParts_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  Car* car_ = nullptr;
  int32_t attachedParts_ = 0;
};
