#pragma once
// A car on screen: the 3D model of one car model joined with the car's record. The record
// decides which parts are on the car (a part is attached exactly when the record holds a part
// record with its id) and is shared with the model that owns it, never copied. The car keeps
// its own instances of the three paintable materials, so painting one car never paints
// another. Nothing here saves: the workshop's rules change the record and save it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "rooms/workshop/CarAssemblyInfo.h"
#include "rooms/workshop/CarPartObject.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarInfo.h"
#include "rules/cars/CarNode.h"
#include "rules/cars/CarTemplate.h"
#include "rules/records/CarData.h"
#include "rules/records/CarPaint.h"

namespace engine {
class Node;
class Material;
}  // namespace engine
class CarAnimationOpen;
class CarAnimationEngine;
class CarJacks;
class CarShadow;
class CarMesh;

class Car : public engine::Component {
 public:
  using CarPoint = ::CarPoint;

  Car() = default;
  Car(const Car& other) = default;

  // --- designer references (set when the model is built) ---
  engine::Node* root = nullptr;
  std::vector<CarAnimationOpen*> hoods;
  std::vector<CarPoint> workshopPoints;
  std::vector<engine::Node*> offerPoints;
  CarMesh* mesh = nullptr;
  CarAnimationEngine* engine = nullptr;
  CarShadow* shadow = nullptr;
  CarJacks* jacks = nullptr;

  // Builds the car model of data->id (CarConfig::Find through the scene's assets) under
  // `parent` and initialises it with `data`. Null (logged) without a record or a model.
  static Car* Create(const CarDataPtr& data, engine::Node* parent);
  static Car* Create(const CarConfigPtr& config, const CarDataPtr& data, engine::Node* parent);

  void Init(CarConfigPtr config, CarDataPtr data);

  // --- the record and the model ---
  const CarDataPtr& Data() const { return data_; }
  const CarConfigPtr& Config() const { return config_; }
  std::string Id() const;
  const engine::Color& Color() const { return data_->color; }
  const engine::Color& WindowsColor() const { return data_->windowsColor; }
  const engine::Color& WheelsColor() const { return data_->wheelsColor; }
  int32_t ColorType() const { return data_->colorType; }
  float Clearence() const { return data_->clearence; }
  bool Repaired() const { return data_->repaired; }
  bool Diagnosed() const { return data_->diagnosed; }
  Float2 ClearenceRange() const { return config_->clearenceRange; }
  glm::vec3 Center() const;
  // Every part under root, inactive ones too, in model order.
  std::vector<CarPartObject*> Parts() const;
  bool EngineActive() const;
  const CarTemplatePtr& Template() const { return template_; }
  void SetTemplate(CarTemplatePtr t) { template_ = std::move(t); }

  const std::shared_ptr<engine::Material>& BodyMaterial() const { return bodyMaterial_; }
  const std::shared_ptr<engine::Material>& WindowMaterial() const { return windowMaterial_; }
  const std::shared_ptr<engine::Material>& WheelsMaterial() const { return wheelsMaterial_; }

  void Show(bool arg);

  // --- parts ---
  CarPartObject* GetPart(const std::string& partId) const;
  // The stored list of a type, sorted by id (dictionary order).
  const std::vector<CarPartObject*>& GetParts(CarPart::Type type) const;
  // Body, then chassis, then engine.
  std::vector<CarPartObject*> GetParts() const;
  std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& t, CarPart::Type type) const;
  CarAssemblyInfo GetAssemblyInfo(CarPart::Type type) const;
  // The attached part of p's slot (p itself when attached), or null.
  CarPartObject* GetAttachedPart(const CarPartObject& p) const;
  // The first parent of p when every parent of p is missing; null otherwise.
  CarPartObject* GetMissingParent(const CarPartObject& p) const;
  void AddPart(const CarPartDataPtr& partData);
  void RemovePart(const CarPartDataPtr& partData);
  void CheckParts();

  // --- value ---
  int32_t GetCurrentPrice() const;
  int32_t GetRepairPrice(CarPart::Type type) const;
  CarInfo GetCarInfo() const;

  // --- looks ---
  void ShowStatus(bool arg);
  void ShowLocked();
  void OpenHood(bool arg);
  // The workshop camera point of a part view mode, in world space.
  glm::vec3 GetCameraPoint(int mode) const;
  void PaintBody(const engine::Color& color);
  void PaintWindows(const engine::Color& color);
  void PaintWheels(const engine::Color& color);
  void PaintBody(int32_t type);
  void Paint(const CarPaint& paint);
  void ClearenceChange(float value);
  void ClearenceReset();
  void TemplateChange(std::string id);
  void TemplateReset();
  void EngineRun(bool arg);

  // Dictionary order of part ids: letters compared without case first, then lower case first.
  static bool IdLess(const std::string& a, const std::string& b);

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  CarDataPtr data_;
  CarConfigPtr config_;
  std::shared_ptr<engine::Material> bodyMaterial_;
  std::shared_ptr<engine::Material> windowMaterial_;
  std::shared_ptr<engine::Material> wheelsMaterial_;
  std::map<std::string, CarPartObject*> parts_;
  std::map<CarPart::Type, std::vector<CarPartObject*>> partsTypes_;
  CarTemplatePtr template_;
};
