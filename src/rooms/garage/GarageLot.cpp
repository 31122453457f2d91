/*
 * Shows a lot's place, counted from one, on its two numbers, and switches the lot on or off with
 * everything under it.
 */
#include "rooms/garage/GarageLot.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/garage/GarageLotNumber.h"

void GarageLot::Setup(int32_t index) {
  index_ = index;
  if (number) number->Setup(kNumberFormat, index + 1);
  if (floorNumber) floorNumber->Setup(kNumberFormat, index + 1);
}

void GarageLot::Show(bool visible) {
  GetNode()->SetActive(visible);
}

// The copied pointers still lead to the original lot's parts until they are mapped.
void GarageLot::OnCopied(const engine::CloneMap& map) {
  number = map.Map(number);
  floorNumber = map.Map(floorNumber);
  decor = map.Map(decor);
}
