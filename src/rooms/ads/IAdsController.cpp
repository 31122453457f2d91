#include "rooms/ads/IAdsController.h"

#include <algorithm>
#include <vector>

namespace {
// Newest last. Usually one entry (the main scene's controller); a test double made while a
// scene runs sits on top of it.
std::vector<IAdsController*>& Registered() {
  static std::vector<IAdsController*> list;
  return list;
}
}  // namespace

IAdsController::~IAdsController() {
  Unregister();
}

IAdsController* IAdsController::Find() {
  const auto& list = Registered();
  return list.empty() ? nullptr : list.back();
}

void IAdsController::Register() {
  auto& list = Registered();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void IAdsController::Unregister() {
  auto& list = Registered();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
