#pragma once
// Told when a story mission starts, is finished or is cancelled.
#include "rules/business/MissionsStatus.h"

class IMissionsListener {
 public:
  virtual ~IMissionsListener() = default;
  virtual void OnMissionChanged(MissionsStatus status) = 0;
};
