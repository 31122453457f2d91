#pragma once
// The 3D car in the workshop as the car a tool works on: the rules' view of its parts, with a
// supplied part attached on screen and a repaired one shown repaired at once.
#include <string>
#include <vector>

#include "rooms/workshop/Car.h"
#include "rules/core/Tool.h"

class WorkshopToolCar : public ToolCar {
 public:
  explicit WorkshopToolCar(Car& car) : car_(car) {}

  std::string Id() const override { return car_.Id(); }
  CarTemplatePtr Template() const override { return car_.Template(); }
  std::vector<const CarPart*> GetParts(CarPart::Type type) const override {
    const std::vector<CarPartObject*>& parts = car_.GetParts(type);
    return std::vector<const CarPart*>(parts.begin(), parts.end());
  }
  CarPartDataPtr PartData(const std::string& partId) const override {
    CarPartObject* part = car_.GetPart(partId);
    return part ? part->Data() : nullptr;
  }
  void AddPart(const std::string& partId, const CarPartDataPtr& data) override {
    CarPartObject* part = car_.GetPart(partId);
    if (!part || !data) return;
    car_.AddPart(data);
    part->Attach(data);
  }
  void RepairPart(const std::string& partId) override {
    if (CarPartObject* part = car_.GetPart(partId); part && part->Attached()) part->Repair();
  }

 private:
  Car& car_;
};
