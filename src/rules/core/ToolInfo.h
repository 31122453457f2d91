#pragma once
// An owned tool with its kind: what the repair screen's tool cards carry.
#include <string>

#include "rules/core/Tool.h"

struct ToolInfo {
  ToolPtr config;
  ToolDataPtr Data;

  std::string Title() const;
  // The picture asset of the card ("" without a kind).
  const std::string& Preview() const;
  const std::string& Sound() const;
  // "CarToolApply_descr" with the tool's title.
  std::string ApplyDescr() const;
  void Apply(ToolCar& car) const;
};
