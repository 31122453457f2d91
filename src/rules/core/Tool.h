#pragma once
// A tool: a consumable repair kit the player buys in the tool store, keeps in the warehouse
// (its record is a ToolData) and applies to the car in the workshop by dragging it onto the
// car. A tool is a configuration asset of the folder "Tools"; a kind of tool derives from Tool
// and says where it fits and what it does. The registry of every tool is `Tools`.
//
// A tool works on a `ToolCar`: the car in the workshop as the rules see it. The workshop's 3D
// car stands behind it in the game (rooms/workshop), a plain record in the rules' own uses
// (`RecordToolCar`).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/cars/CarPart.h"
#include "rules/cars/CarTemplate.h"
#include "rules/records/CarData.h"
#include "rules/records/Money.h"

struct ToolInfo;

class ToolCar {
 public:
  virtual ~ToolCar() = default;
  // The car model's id ("minnow").
  virtual std::string Id() const = 0;
  // The variant the car counts as now (the record's, or one previewed in tuning); null when
  // it has none.
  virtual CarTemplatePtr Template() const = 0;
  // The model's parts of one group, sorted by id.
  virtual std::vector<const CarPart*> GetParts(CarPart::Type type) const = 0;
  // The record of the attached part of that id; null while the part is missing.
  virtual CarPartDataPtr PartData(const std::string& partId) const = 0;
  // A missing part is fitted with a new record: the record joins the car's, the part shows.
  virtual void AddPart(const std::string& partId, const CarPartDataPtr& data) = 0;
  // An attached part's damage goes to 0.
  virtual void RepairPart(const std::string& partId) = 0;
};

class Tool {
 public:
  virtual ~Tool() = default;

  std::string id;
  // Place in the store, ascending.
  int32_t order = 0;
  // The part group the tool serves.
  CarPart::Type type = CarPart::Type::Engine;
  // Picture asset of the store entry and the repair screen's card.
  std::string icon;
  // Either currency.
  Money price;
  // Sound asset played when the tool is used.
  std::string applySound;

  // The localised "StoreItemTitle_<id>".
  std::string Title() const;
  // The store's description; empty by default.
  virtual std::string Descr() const { return {}; }
  // The text of the store's information dialog; empty by default.
  virtual std::string InfoDescr() const { return {}; }
  // A new owned-tool record.
  virtual ToolDataPtr Create() const = 0;
  // The tool may be used on `car` while the workshop shows part group `type`.
  virtual bool CanApply(const ToolCar& car, int32_t type) const = 0;
  // Uses the tool on the car. Saves nothing: the workshop removes the used tool from the
  // warehouse right after, which saves the car with it.
  virtual void Apply(const ToolInfo& tool, ToolCar& car) const = 0;
};
using ToolPtr = std::shared_ptr<const Tool>;
