#pragma once
// Told by the garage when a parked car leaves it.
class IGarageListener {
 public:
  virtual ~IGarageListener() = default;
  virtual void OnCarRemoved() = 0;
};
