#pragma once
// A tool: a consumable repair kit the player owns (its record is a ToolData in the warehouse)
// and applies to the car in the workshop by dragging it onto the car. A kind of tool derives
// from Tool and says where it fits and what it does. The tools by id live in `Tools`.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/cars/CarPart.h"
#include "rules/records/CarData.h"
#include "rules/records/Money.h"

class Car;
class Tool;
using ToolPtr = std::shared_ptr<const Tool>;

// An owned tool with its kind: what the repair screen's tool cards carry.
struct ToolInfo {
  ToolPtr config;
  ToolDataPtr Data;

  std::string Title() const;
  const std::string& Preview() const;
  const std::string& Sound() const;
  // "CarToolApply_descr" with the tool's title.
  std::string ApplyDescr() const;
  void Apply(Car& car) const;
};

class Tool {
 public:
  virtual ~Tool() = default;

  std::string id;
  int32_t order = 0;
  CarPart::Type type = CarPart::Type::Engine;
  // Picture asset of the card and the store entry.
  std::string icon;
  Money price;
  // Sound asset played when the tool is used.
  std::string applySound;

  // The localised "StoreItemTitle_<id>".
  std::string Title() const;
  virtual std::string Descr() const { return {}; }
  virtual std::string InfoDescr() const { return {}; }
  virtual ToolDataPtr Create() const = 0;
  virtual bool CanApply(const Car& car, int32_t type) const = 0;
  virtual void Apply(const ToolInfo& tool, Car& car) const = 0;
};

// The tools by id. The kinds of tool register their assets here; an owned tool whose id is not
// registered is left out of the workshop's lists.
class Tools {
 public:
  Tools() = delete;
  static constexpr const char* PATH = "Tools";

  static void Register(ToolPtr tool);
  static void Reset();
  static ToolPtr GetItem(const std::string& id);
  // Every tool, by `order`.
  static std::vector<ToolPtr> GetItems();

 private:
  static std::map<std::string, ToolPtr>& Items();
};
