/*
 * Ties a car's scene model to its saved record. Create finds the configuration, has the model
 * built and calls Init, which makes the car's own materials, gives each part its record and fills
 * two indexes: parts by id and parts by type. Most later queries, such as assembly state, prices
 * and clearence, read these indexes, so they give nothing useful before Init. The paint, clearence
 * and template calls change only what is shown, and the reset methods return to the record's
 * values.
 */
#include "rooms/workshop/Car.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "rooms/workshop/CarAnimationEngine.h"
#include "rooms/workshop/CarAnimationOpen.h"
#include "rooms/workshop/CarBuilder.h"
#include "rooms/workshop/CarJacks.h"
#include "rooms/workshop/CarMaterialLibrary.h"
#include "rooms/workshop/CarMesh.h"
#include "rooms/workshop/CarShadow.h"
#include "rules/cars/CarTemplates.h"

Car* Car::Create(const CarDataPtr& data, engine::Node* parent) {
  if (!data || !parent) {
    engine::Log::Error("Car::Create: no car record or no parent node");
    return nullptr;
  }
  const engine::Platform* platform = parent->GetScene()->Services().platform;
  if (!platform || !platform->assets) {
    engine::Log::Error("Car::Create: the scene has no assets to load \"" + data->id + "\" from");
    return nullptr;
  }
  // A configuration that is not found comes through as null, and the other Create turns it into a
  // null car.
  return Create(CarConfig::Find(*platform->assets, data->id), data, parent);
}

Car* Car::Create(const CarConfigPtr& config, const CarDataPtr& data, engine::Node* parent) {
  if (!config || !data || !parent) return nullptr;
  Car* car = CarBuilder::Build(config, parent);
  if (car) car->Init(config, data);
  return car;
}

// Orders ids letter by letter without regard to case, then by length, then by case. Digits are
// compared as characters, not as numbers: "door10" comes before "door2" because '1' is less than
// '2'. "door" comes before "doors", and before "Door". Equal ids give false both ways, as sorting
// requires.
bool Car::IdLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Same letters: lower case before upper case, at the first place they differ.
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
  return false;
}

void Car::Init(CarConfigPtr config, CarDataPtr data) {
  // 1.
  data_ = std::move(data);
  config_ = std::move(config);
  // 2. This car's own paint.
  CarMaterialLibrary& library = CarMaterialLibrary::Get();
  // Each car gets new materials, so painting one does not recolour another.
  bodyMaterial_ = library.NewBody(data_->color);
  windowMaterial_ = library.NewWindows(data_->windowsColor);
  wheelsMaterial_ = library.NewWheels(data_->wheelsColor);
  CarMaterialLibrary::UpdateMaterial(*bodyMaterial_, data_->colorType);
  // 3.–4.
  parts_.clear();
  partsTypes_.clear();
  for (CarPartObject* part : Parts()) {
    CarPartDataPtr record = data_->GetPartData(part->id);
    part->Init(record, bodyMaterial_, windowMaterial_, wheelsMaterial_);
    // If two parts share an id, the first one stays in this index, while the list by type below
    // takes both.
    parts_.emplace(part->id, part);
    partsTypes_[part->type].push_back(part);
  }
  // 5.
  for (auto& [type, list] : partsTypes_)
    std::stable_sort(list.begin(), list.end(), [](const CarPartObject* a, const CarPartObject* b) {
      return IdLess(a->id, b->id);
    });
  // 6.
  TemplateReset();
  // Has to come after the indexes are filled, because the clearence is handed to the parts found
  // through them.
  ClearenceReset();
  // 7.
  if (shadow) shadow->Setup(this);
  if (jacks) jacks->Setup(this);
}

// The id is the name of the root node, not the record's id. Template lookups depend on it, so
// renaming that node changes which templates are found.
std::string Car::Id() const {
  return root ? root->Name() : std::string();
}

// Lifts the node's position by a quarter of the configured height: a height of 1.6 adds 0.4.
// Without a configuration it is the position itself.
glm::vec3 Car::Center() const {
  const float height = config_ ? config_->height : 0.0f;
  return GetNode()->Position() + glm::vec3(0, height / 4, 0);
}

// Searches the scene tree at each call, so it works before Init, which uses it to build the
// indexes. The GetParts methods read those indexes instead.
std::vector<CarPartObject*> Car::Parts() const {
  if (!root) return {};
  return root->GetComponentsInChildren<CarPartObject>(true);
}

bool Car::EngineActive() const {
  return engine && engine->Active();
}

void Car::Show(bool arg) {
  GetNode()->SetActive(arg);
}

CarPartObject* Car::GetPart(const std::string& partId) const {
  auto it = parts_.find(partId);
  return it == parts_.end() ? nullptr : it->second;
}

const std::vector<CarPartObject*>& Car::GetParts(CarPart::Type type) const {
  // The method returns a reference, so the empty answer must outlive the call.
  static const std::vector<CarPartObject*> kNone;
  auto it = partsTypes_.find(type);
  return it == partsTypes_.end() ? kNone : it->second;
}

std::vector<CarPartObject*> Car::GetParts() const {
  std::vector<CarPartObject*> all;
  for (CarPart::Type t : {CarPart::Type::Body, CarPart::Type::Chassis, CarPart::Type::Engine}) {
    const auto& list = GetParts(t);
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

// Parts named by the template but absent from the car are left out silently, so they do not count
// as missing in GetAssemblyInfo.
std::vector<CarPartObject*> Car::GetAssemblyParts(const CarTemplate& t, CarPart::Type type) const {
  std::vector<CarPartObject*> out;
  for (CarPartObject* p : GetParts(type))
    if (std::find(t.parts.begin(), t.parts.end(), p->id) != t.parts.end()) out.push_back(p);
  return out;
}

// Tests the parts of this type against every template of the car. One fully attached template is
// enough for assembled and one fully repaired template for repaired, and these may be two
// different templates. A template with no parts of this type counts as both.
CarAssemblyInfo Car::GetAssemblyInfo(CarPart::Type type) const {
  CarAssemblyInfo info;
  for (const CarTemplatePtr& t : CarTemplates::GetItemsByCar(Id())) {
    bool complete = true;
    bool perfect = true;
    for (const CarPartObject* p : GetAssemblyParts(*t, type)) {
      complete = complete && p->Attached();
      perfect = perfect && p->Repaired();
    }
    info.assembled = info.assembled || complete;
    info.repaired = info.repaired || perfect;
  }
  return info;
}

// Finds what occupies the part's group. If the part itself is attached, it may be the one
// returned.
CarPartObject* Car::GetAttachedPart(const CarPartObject& p) const {
  for (CarPartObject* other : GetParts(p.type))
    if (other->groupId == p.groupId && other->Attached()) return other;
  return nullptr;
}

// Parents are alternatives: one attached parent is enough. If A and B both list the part as a
// child and neither is attached, the first in id order is returned; once B is attached the answer
// is null. Null also means that no part has it as a child.
CarPartObject* Car::GetMissingParent(const CarPartObject& p) const {
  CarPartObject* first = nullptr;
  for (CarPartObject* other : GetParts(p.type)) {
    const auto& kids = other->childParts;
    if (std::find(kids.begin(), kids.end(), &p) == kids.end()) continue;
    if (other->Attached()) return nullptr;
    if (!first) first = other;
  }
  return first;
}

// Changes the record only; the part objects and the indexes stay as they are.
void Car::AddPart(const CarPartDataPtr& partData) {
  data_->AddPart(partData);
}

void Car::RemovePart(const CarPartDataPtr& partData) {
  data_->RemovePart(partData);
}

void Car::CheckParts() {
  if (shadow) shadow->Check();
  if (jacks) jacks->Check();
}

int32_t Car::GetCurrentPrice() const {
  // Summed in 64 bits and then capped, so two parts at 1500000000 give 2147483647 instead of
  // overflowing.
  int64_t sum = 0;
  for (const auto& [id, part] : parts_)
    sum += part->CurrentPrice();
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t Car::GetRepairPrice(CarPart::Type type) const {
  int64_t sum = 0;
  for (const CarPartObject* part : GetParts(type))
    sum += part->RepairPrice();
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

CarInfo Car::GetCarInfo() const {
  return CarInfo(data_, GetCurrentPrice());
}

void Car::ShowStatus(bool arg) {
  for (const auto& [id, part] : parts_)
    part->ShowStatus(arg);
}

void Car::ShowLocked() {
  if (!root) return;
  const auto& locked = CarMaterialLibrary::Get().Locked();
  // Replaces every material slot but keeps the number of slots. The car's own materials are no
  // longer on these meshes, so painting does not show on them afterwards.
  for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>())
    r->materials.assign(r->materials.size(), locked);
}

void Car::OpenHood(bool arg) {
  for (CarAnimationOpen* hood : hoods)
    if (hood) hood->Open(arg, false);
}

glm::vec3 Car::GetCameraPoint(int mode) const {
  // An unknown point is logged and the car's centre is used, so the camera still has something to
  // look at.
  if (mode < 0 || static_cast<size_t>(mode) >= workshopPoints.size()) {
    engine::Log::Error("Car::GetCameraPoint: no camera point " + std::to_string(mode));
    return Center();
  }
  const Float3& o = workshopPoints[static_cast<size_t>(mode)].offset;
  // The offset is in the car's own space and is raised by the clearence from the record, not by
  // one being tried out through ClearenceChange.
  return GetNode()->TransformPoint(glm::vec3(o.x, o.y + data_->clearence, o.z));
}

void Car::PaintBody(const engine::Color& color) {
  bodyMaterial_->color = color;
}

void Car::PaintWindows(const engine::Color& color) {
  windowMaterial_->color = color;
  // Glass with an alpha just under 1 still counts as opaque: 0.9995 is drawn opaque, 0.5
  // transparent.
  windowMaterial_->blend =
      color.a < 0.999f ? engine::BlendMode::Transparent : engine::BlendMode::Opaque;
}

void Car::PaintWheels(const engine::Color& color) {
  wheelsMaterial_->color = color;
}

void Car::PaintBody(int32_t type) {
  CarMaterialLibrary::UpdateMaterial(*bodyMaterial_, type);
}

void Car::Paint(const CarPaint& paint) {
  PaintBody(paint.BodyColor());
  PaintWindows(paint.WindowsColor());
  PaintWheels(paint.WheelsColor());
  // The finish is applied after the colour, in the same order as in Init.
  PaintBody(paint.BodyColorType());
}

// The value is not stored, so ClearenceReset can undo a trial.
void Car::ClearenceChange(float value) {
  const float rate = config_ ? config_->GetClearenceRate(value) : 0.0f;
  for (CarPartObject* part : GetParts())
    part->ChangeClearence(value, rate);
  if (shadow) shadow->ChangeClearence(value);
}

void Car::ClearenceReset() {
  ClearenceChange(data_->clearence);
}

void Car::TemplateChange(std::string id) {
  // No template chosen means the factory one, found by name: a car with the id "abc" uses
  // "abcFactory".
  if (id.empty()) id = Id() + "Factory";
  template_ = CarTemplates::GetItem(id);
}

void Car::TemplateReset() {
  TemplateChange(data_->templateId);
}

void Car::EngineRun(bool arg) {
  if (!engine) return;
  if (!arg) {
    engine->Shut();
    return;
  }
  // The state is read at the moment of starting; parts changed later do not affect this call.
  const CarAssemblyInfo info = GetAssemblyInfo(CarPart::Type::Engine);
  engine->Run(info.assembled, info.repaired);
}

// Every pointer copied from the source car is replaced by its counterpart in the copy. Both
// indexes need it too, or the copy would change and price the source's parts. A new pointer member
// that leads into the car's nodes must be added here.
void Car::OnCopied(const engine::CloneMap& map) {
  root = map.Map(root);
  map.MapAll(hoods);
  map.MapAll(offerPoints);
  mesh = map.Map(mesh);
  engine = map.Map(engine);
  shadow = map.Map(shadow);
  jacks = map.Map(jacks);
  std::map<std::string, CarPartObject*> moved;
  for (auto& [id, part] : parts_)
    moved[id] = map.Map(part);
  parts_ = std::move(moved);
  for (auto& [type, list] : partsTypes_)
    map.MapAll(list);
}
