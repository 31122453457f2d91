// The small helpers of a car: jacks, shadow and the mesh combiner.
#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarJacks.h"
#include "rooms/workshop/CarMesh.h"
#include "rooms/workshop/CarPartObject.h"
#include "rooms/workshop/CarShadow.h"

// The first Check runs at once, so the stands are right before a part is moved.
void CarJacks::Setup(Car* car) {
  car_ = car;
  attachedPartsCount_.assign(wheelGroups.size(), 0);
  Check();
}

// Counts afresh on each call, so parts attached or taken off since the last call need no
// bookkeeping. With no car the counts stay 0 and each stand with a wheel group shows.
void CarJacks::Check() {
  attachedPartsCount_.assign(wheelGroups.size(), 0);
  if (car_) {
    for (const CarPartObject* part : car_->GetParts(CarPart::Type::Chassis)) {
      if (!part->Attached()) continue;
      for (size_t i = 0; i < wheelGroups.size(); ++i)
        if (wheelGroups[i] == part->groupId) ++attachedPartsCount_[i];
    }
  }
  for (size_t i = 0; i < jacksItems.size(); ++i) {
    if (!jacksItems[i]) continue;
    // With counts {1, 0}, stand 0 hides and stand 1 shows. A stand beyond the last wheel group has
    // no count and stays hidden.
    const bool missing = i < attachedPartsCount_.size() && attachedPartsCount_[i] == 0;
    jacksItems[i]->SetActive(missing);
  }
}

void CarJacks::OnCopied(const engine::CloneMap& map) {
  map.MapAll(jacksItems);
  car_ = map.Map(car_);
}

void CarShadow::Setup(Car* car) {
  car_ = car;
  Check();
}

void CarShadow::ChangeClearence(float offset) {
  // The authored size, taken the first time the height changes it.
  if (!scaleTaken_) defaultScale_ = GetNode()->LocalScale();
  scaleTaken_ = true;
  // Offset 0.2 gives 1 + 2.5 * 0.2 = 1.5 times the authored width; -0.3 would give 0.25 and is
  // held at 0.5. Scaling from the authored size keeps repeated calls from adding up.
  const float spread = std::max(0.5f, 1.0f + kSpreadPerHeight * offset);
  GetNode()->SetLocalScale({defaultScale_.x * spread, defaultScale_.y, defaultScale_.z * spread});
}

void CarShadow::Check() {
  attachedParts_ = 0;
  if (car_) {
    for (const CarPartObject* part : car_->GetParts(CarPart::Type::Body))
      if (part->Attached() && part->groupId == bottomGroupId) ++attachedParts_;
  }
  GetNode()->SetActive(attachedParts_ > 0);
}

void CarShadow::OnCopied(const engine::CloneMap& map) {
  car_ = map.Map(car_);
}

void CarMesh::OnCopied(const engine::CloneMap& map) {
  root = map.Map(root);
}
