#pragma once
// The payment of a finished job: the fee grows with the share of the time budget left.
#include <cstdint>
#include <string>

#include "rules/business/JobData.h"
#include "rules/records/Money.h"

struct JobInfoResult {
  JobDataPtr job;
  // Minutes booked on the car.
  int32_t repairTime = 0;
  // Share of the time budget left, 0 to 1.
  float rate = 0;

  const std::string& CarId() const;
  int32_t Exp() const { return job ? job->exp : 0; }
  // From the fee (nothing left) to twice the fee (no time used), to the nearest integer.
  Money Fee() const;
  // Stars, 0 to 5: full marks from half the budget left.
  int32_t Speed() const;
  std::string DescrText() const;
  std::string ExpText() const;
  std::string TimeText() const;
};
