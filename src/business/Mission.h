#pragma once
// A story mission. For now only its difficulty scale, which client jobs share; the mission
// asset itself comes with the missions.
#include <cstdint>

class Mission {
 public:
  enum class Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2, Expert = 3 };
};
