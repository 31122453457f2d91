#pragma once
// What using a tool on a car saves the player, against the plain way the workshop offers:
// every worn part of the car's variant repaired (half the value lost, and its repair minutes),
// every broken or missing one bought new at its full price (a broken one scrapped for half of
// what is left of it). The balance of the tool prices rests on it (the content test and the
// economy report of tools/carauthor): a kit pays for itself on a badly worn car, not on a good
// one.
#include <cstdint>

#include "rules/cars/CarNode.h"
#include "rules/records/CarData.h"

class Tool;
class CarConditions;

struct ToolEstimate {
  // Cash the plain way costs without the tool, and with it.
  int32_t costWithout = 0;
  int32_t costWith = 0;
  // Repair minutes without the tool, and with it.
  int32_t minutesWithout = 0;
  int32_t minutesWith = 0;

  int32_t Saving() const { return costWithout - costWith; }
  int32_t MinutesSaved() const { return minutesWithout - minutesWith; }
};

// The tool is used on a copy of `car` (in part group tool.type); `car` itself is not changed.
ToolEstimate EstimateTool(const Tool& tool, const CarData& car, const CarNode& model,
                          const CarConditions& conditions);
