#pragma once
// One part of a car on screen: the part's node with its designer fields (the model's CarPart
// record, inherited), its record while attached (`Data`), the bolts that hold it, and its look:
// painted, in its condition's highlight, or in the status highlight. A missing part's node is
// inactive, so it is neither drawn nor hit by rays.
//
// The model's record type is called CarPart, so the scene object of a part is CarPartObject;
// CarPart::Type and every designer field are reached through it unchanged.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "rules/cars/CarPart.h"
#include "rules/records/CarData.h"
#include "rules/records/CarPartCondition.h"

namespace engine {
class MeshRenderer;
class Material;
}  // namespace engine
class CarBolt;

class CarPartObject : public engine::Component, public CarPart {
 public:
  CarPartObject() = default;
  CarPartObject(const CarPartObject& other) = default;

  // The parts named in `childs`, resolved when the car is built.
  std::vector<CarPartObject*> childParts;

  const CarPartDataPtr& Data() const { return data_; }
  void SetData(CarPartDataPtr data) { data_ = std::move(data); }
  // The part's point in the car's frame, taken when it was initialised (see Init).
  const glm::vec3& Point() const { return point_; }
  void SetPoint(const glm::vec3& p) { point_ = p; }

  bool Attached() const { return data_ != nullptr; }
  bool Missing() const { return data_ == nullptr; }
  int32_t BoltsCount() const { return static_cast<int32_t>(bolts_.size()); }
  const std::vector<CarBolt*>& Bolts() const { return bolts_; }
  float Damage() const;
  bool Repaired() const;
  CarPartCondition::Type Condition() const;
  int32_t RepairPrice() const;
  int32_t CurrentPrice() const;
  // "<percent of condition left>%", rounded up; a missing part gives "0%".
  std::string ConditionText() const;
  bool Status() const { return status_; }

  void Init(CarPartDataPtr data, const std::shared_ptr<engine::Material>& bodyMat,
            const std::shared_ptr<engine::Material>& windowsMat,
            const std::shared_ptr<engine::Material>& wheelsMat);
  void Attach(CarPartDataPtr partData);
  void Detach();
  void Repair();
  void ShowBolts(bool arg);
  void HideBolts();
  void ShowStatus(bool arg);
  // Follows the suspension height: lowered by `offset`, tilted by the angle at `rate`.
  void ChangeClearence(float offset, float rate);
  virtual void UpdateView();

  // The drawn meshes of this part with their materials after the paint substitution.
  const std::map<engine::MeshRenderer*, std::vector<std::shared_ptr<engine::Material>>>&
  RenderersMats() const {
    return renderersMats_;
  }
  const glm::vec3& DefaultPosition() const { return defaultPosition_; }
  const glm::quat& DefaultRotation() const { return defaultRotation_; }

  // 0 for no damage, 1 up to 0.4, 2 up to 0.8, 3 above.
  static int32_t DamageClass(float damage);

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  std::vector<CarBolt*> bolts_;
  bool status_ = false;
  glm::vec3 defaultPosition_{0.0f};
  glm::quat defaultRotation_{1, 0, 0, 0};
  std::map<engine::MeshRenderer*, std::vector<std::shared_ptr<engine::Material>>> renderersMats_;
  // The car's glass: it stays glass under a condition's highlight (a worn door's window is
  // not rust).
  std::shared_ptr<engine::Material> windowsMat_;
  CarPartDataPtr data_;
  glm::vec3 point_{0.0f};
};
