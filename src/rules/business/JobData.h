#pragma once
// One client job: the client's car and what the job pays. Shared between the jobs record and,
// while the job runs, the warehouse's current car.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/business/Mission.h"
#include "rules/records/CarData.h"

struct JobData {
  // Id of the client car's variant.
  std::string templateId;
  // The client's car as delivered.
  CarDataPtr carData;
  // Client portrait number, 1 to 36.
  int32_t clientId = 0;
  // Number of the client's request text.
  int32_t dialogIndex = 0;
  // Base fee in cash.
  int32_t fee = 0;
  int32_t exp = 0;
  // Time budget in minutes of the day clock.
  int32_t time = 0;
  // The condition class drawn for each part type (body, chassis, engine).
  std::vector<int32_t> conditions;
  Mission::Difficulty difficulty = Mission::Difficulty::Easy;

  template <class V>
  void Fields(V& v) {
    v("templateId", templateId);
    v("carData", carData);
    v("clientId", clientId);
    v("dialogIndex", dialogIndex);
    v("fee", fee);
    v("exp", exp);
    v("time", time);
    v("conditions", conditions);
    v("difficulty", difficulty);
  }
};
using JobDataPtr = std::shared_ptr<JobData>;
