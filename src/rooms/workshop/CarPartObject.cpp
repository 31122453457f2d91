/*
 * Binds a part's node to its record and derives the part's whole look from that record. Init must
 * come first: it gathers the part's own meshes and bolts, puts the car's paint into the material
 * lists and remembers the resting pose. Attach, Detach, Repair and ShowStatus then change the
 * record or the status flag and end in UpdateView, which picks paint or highlight for each mesh.
 * The painted lists are kept apart from what the renderers currently show, so a highlight can be
 * taken off again.
 */
#include "rooms/workshop/CarPartObject.h"

#include <cmath>
#include <type_traits>

#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/CarBolt.h"
#include "rooms/workshop/CarMaterialLibrary.h"
#include "rules/cars/MaterialManager.h"

namespace {

// The part (or bolt) that owns a node: the nearest one on it or above it.
template <class T>
bool OwnedBy(const engine::Node* node, const CarPartObject* part) {
  // Walking up from the node, the first part met decides. For meshes a bolt met earlier ends the
  // search, so a bolt's mesh is not painted or highlighted with the part; for bolts that test is
  // skipped.
  for (const engine::Node* n = node; n; n = n->Parent()) {
    if (n->GetComponent<CarBolt>() && !std::is_same_v<T, CarBolt>) return false;
    if (const auto* p = n->GetComponent<CarPartObject>()) return p == part;
  }
  return false;
}

}  // namespace

int32_t CarPartObject::DamageClass(float damage) {
  // Written as a negated test so that NaN lands in class 0 along with zero and negative damage.
  if (!(damage > 0)) return 0;
  if (damage <= 0.4f) return 1;
  if (damage <= 0.8f) return 2;
  return 3;
}

float CarPartObject::Damage() const {
  return data_ ? data_->damage : 1.0f;
}

bool CarPartObject::Repaired() const {
  return data_ && data_->damage == 0;
}

CarPartCondition::Type CarPartObject::Condition() const {
  if (!data_) return CarPartCondition::Type::Missing;
  // Relies on the first four condition values standing in the order of the damage classes, 0 to 3.
  return static_cast<CarPartCondition::Type>(DamageClass(data_->damage));
}

int32_t CarPartObject::RepairPrice() const {
  return data_ ? data_->GetRepairValue(price) : 0;
}

int32_t CarPartObject::CurrentPrice() const {
  return data_ ? data_->GetCurrentValue(price) : 0;
}

std::string CarPartObject::ConditionText() const {
  // Damage 0.25 leaves 75, shown as "75%". Damage 0.999 leaves about 0.1 and rounds up to "1%". A
  // missing part counts as damage 1, hence "0%".
  const float left = (1.0f - Damage()) * 100.0f;
  return engine::FormatText("{0}%", {engine::CeilToInt(left)});
}

void CarPartObject::Init(CarPartDataPtr data, const std::shared_ptr<engine::Material>& bodyMat,
                         const std::shared_ptr<engine::Material>& windowsMat,
                         const std::shared_ptr<engine::Material>& wheelsMat) {
  engine::Node* node = GetNode();
  // 1. This part's meshes (not those of parts or bolts below it), with the car's own paint;
  //    inactive ones too, so a car built under an inactive node (off screen, a room that is
  //    not shown) is painted all the same.
  renderersMats_.clear();
  windowsMat_ = windowsMat;
  for (engine::MeshRenderer* r : node->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!OwnedBy<CarPartObject>(r->GetNode(), this)) continue;
    // The list is copied from what the renderer carries now, so Init expects the materials the
    // model was built with, not a highlight.
    std::vector<std::shared_ptr<engine::Material>> mats = r->materials;
    for (auto& m : mats) {
      if (!m) continue;
      if (bodyMat && m->name == bodyMat->name) {
        m = bodyMat;
      } else if (windowsMat && m->name == windowsMat->name) {
        m = windowsMat;
      } else if (wheelsMat && m->name == wheelsMat->name) {
        m = wheelsMat;
      }
    }
    renderersMats_[r] = std::move(mats);
  }
  // 2.
  defaultPosition_ = node->LocalPosition();
  // ChangeClearence works from this stored pose, so calling it again replaces the earlier height
  // instead of adding to it.
  defaultRotation_ = node->LocalRotation();
  // 3.
  bolts_.clear();
  for (CarBolt* b : node->GetComponentsInChildren<CarBolt>(true))
    if (OwnedBy<CarBolt>(b->GetNode()->Parent(), this)) bolts_.push_back(b);
  // 4.
  if (bolts_.empty()) {
    point_ = node->Position();
  } else {
    glm::vec3 sum(0.0f);
    for (const CarBolt* b : bolts_)
      sum += b->GetNode()->Position();
    point_ = sum / static_cast<float>(bolts_.size());
  }
  // 5.
  data_ = std::move(data);
  UpdateView();
  // 6.
  for (CarBolt* b : bolts_)
    b->Init();
  // 7.
  if (parentChilds) {
    for (CarPartObject* child : childParts) {
      if (!child || child == this) continue;
      child->GetNode()->SetParent(node, true);
      // Once below this node, the child moves down with it; applying the offset itself as well
      // would lower it twice.
      child->canLowered = false;
    }
  }
}

void CarPartObject::Attach(CarPartDataPtr partData) {
  data_ = std::move(partData);
  UpdateView();
}

void CarPartObject::Detach() {
  data_.reset();
  UpdateView();
}

void CarPartObject::Repair() {
  if (data_) data_->SetDamage(0);
  UpdateView();
}

void CarPartObject::ShowBolts(bool arg) {
  for (CarBolt* b : bolts_)
    b->Show(arg);
}

void CarPartObject::HideBolts() {
  for (CarBolt* b : bolts_)
    b->Hide();
}

void CarPartObject::ShowStatus(bool arg) {
  status_ = arg;
  UpdateView();
}

void CarPartObject::ChangeClearence(float offset, float rate) {
  engine::Node* node = GetNode();
  if (canLowered) node->SetLocalPosition(defaultPosition_ + glm::vec3(0, offset, 0));
  if (canRotate) {
    const float t = rate < 0 ? 0.0f : (rate > 1 ? 1.0f : rate);
    // With an angle range of -10 to 20 and rate 0.5 the tilt is -10 + 30 * 0.5 = 5 degrees. Rates
    // outside 0 to 1 stop at the ends of the range.
    const float angle = angleRange.x + (angleRange.y - angleRange.x) * t;
    node->SetLocalRotation(defaultRotation_ *
                           glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0)));
  }
}

void CarPartObject::UpdateView() {
  CarMaterialLibrary& library = CarMaterialLibrary::Get();
  const bool attached = Attached();
  for (auto& [renderer, mats] : renderersMats_) {
    std::shared_ptr<engine::Material> highlight;
    bool keepGlass = false;
    if (attached) {
      const int32_t c = DamageClass(data_->damage);
      // The status look wins over the condition look and covers undamaged parts too, as well as
      // the glass. Without it, class 0 keeps its paint.
      if (status_) {
        highlight = library.Status(c);
      } else if (c != 0) {
        highlight = library.Condition(c);
        keepGlass = true;
      }
    }
    if (highlight) {
      // One highlight per slot, so the list keeps its length and the glass can be put back by
      // index. Comparing pointers is enough there, because Init placed this very material in the
      // list.
      renderer->materials.assign(mats.size(), highlight);
      if (keepGlass && windowsMat_)
        for (size_t i = 0; i < mats.size(); ++i)
          if (mats[i] == windowsMat_) renderer->materials[i] = windowsMat_;
    } else {
      renderer->materials = mats;
    }
  }
  GetNode()->SetActive(attached);
}

void CarPartObject::OnCopied(const engine::CloneMap& map) {
  map.MapAll(childParts);
  map.MapAll(bolts_);
  // The renderers are the map's keys and cannot be changed in place, so the map is rebuilt with
  // the copy's renderers. The materials themselves stay shared with the source part.
  std::map<engine::MeshRenderer*, std::vector<std::shared_ptr<engine::Material>>> moved;
  for (auto& [r, mats] : renderersMats_)
    moved[map.Map(r)] = mats;
  renderersMats_ = std::move(moved);
}
