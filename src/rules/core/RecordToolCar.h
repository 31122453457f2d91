#pragma once
// A car record with its model as a ToolCar: what a tool does to the car in the workshop, done
// to a plain record (a copy for an estimate, a test's car). The variant is the record's.
#include <map>
#include <string>
#include <vector>

#include "rules/cars/CarNode.h"
#include "rules/core/Tool.h"

class RecordToolCar : public ToolCar {
 public:
  // `model` must outlive this.
  RecordToolCar(CarDataPtr data, const CarNode& model);

  const CarDataPtr& Data() const { return data_; }

  std::string Id() const override;
  CarTemplatePtr Template() const override;
  std::vector<const CarPart*> GetParts(CarPart::Type type) const override;
  CarPartDataPtr PartData(const std::string& partId) const override;
  void AddPart(const std::string& partId, const CarPartDataPtr& data) override;
  void RepairPart(const std::string& partId) override;

 private:
  CarDataPtr data_;
  std::map<CarPart::Type, std::vector<const CarPart*>> parts_;
};
