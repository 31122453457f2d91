#pragma once
// The ground shadow under a car, shown only while a body part of the floor group is attached.
// It follows the suspension height: a raised body throws a wider, softer shadow, a lowered
// one a tighter shadow, so a height preview shows on the floor too.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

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
  // The body stands `offset` above its usual height (below it when negative).
  void ChangeClearence(float offset);
  // How much the shadow grows per unit of height.
  static constexpr float kSpreadPerHeight = 2.5f;

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  Car* car_ = nullptr;
  int32_t attachedParts_ = 0;
  glm::vec3 defaultScale_{1.0f};
  bool scaleTaken_ = false;
};
