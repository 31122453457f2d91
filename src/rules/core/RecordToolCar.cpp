/*
 * Lets tools work on a plain car record. The constructor groups the model's parts by type, while
 * part records are looked up in the car on each call. Changes go straight into the shared record,
 * so whoever holds it sees them.
 */
#include "rules/core/RecordToolCar.h"

#include <algorithm>

#include "rules/cars/CarTemplates.h"

RecordToolCar::RecordToolCar(CarDataPtr data, const CarNode& model) : data_(std::move(data)) {
  for (const CarPart* p : model.Parts())
    parts_[p->type].push_back(p);
  for (auto& [type, list] : parts_)
    std::sort(list.begin(), list.end(),
              [](const CarPart* a, const CarPart* b) { return a->id < b->id; });
}

std::string RecordToolCar::Id() const {
  return data_ ? data_->id : std::string();
}

CarTemplatePtr RecordToolCar::Template() const {
  if (!data_) return nullptr;
  // A record without a template id counts as the factory variant: car "minnow" looks up
  // "minnowFactory".
  return CarTemplates::GetItem(data_->templateId.empty() ? data_->id + "Factory"
                                                         : data_->templateId);
}

std::vector<const CarPart*> RecordToolCar::GetParts(CarPart::Type type) const {
  auto it = parts_.find(type);
  return it == parts_.end() ? std::vector<const CarPart*>{} : it->second;
}

CarPartDataPtr RecordToolCar::PartData(const std::string& partId) const {
  if (!data_) return nullptr;
  for (const CarPartDataPtr& p : data_->parts)
    if (p && p->id == partId) return p;
  return nullptr;
}

// The id argument is ignored, as the record carries its own.
void RecordToolCar::AddPart(const std::string&, const CarPartDataPtr& data) {
  if (data_ && data) data_->AddPart(data);
}

// Does nothing when the part is missing.
void RecordToolCar::RepairPart(const std::string& partId) {
  if (CarPartDataPtr p = PartData(partId)) p->SetDamage(0.0f);
}
