/*
 * Holds the current material manager and hands out materials from it. Init loads and checks the
 * asset, SetInstance puts a given manager in place, and Instance falls back to built-in defaults
 * when there is none. Painted materials are returned as copies, while GetMaterials and
 * FindMaterial return pointers into the manager, which are valid only as long as it lives.
 */
#include "rules/cars/MaterialManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

std::shared_ptr<const MaterialManager>& Current() {
  static std::shared_ptr<const MaterialManager> current;
  return current;
}

// Only the colour differs from the template; name, finish and the rest carry over, and the
// template stays as it was.
CarMaterial Copy(const CarMaterial& source, const engine::Color& color) {
  CarMaterial copy = source;
  copy.color = color;
  return copy;
}

}  // namespace

const MaterialManager& MaterialManager::Instance() {
  auto& current = Current();
  // Created on first use, so callers get a manager even before Init or after Reset.
  if (!current) current = std::make_shared<const MaterialManager>();
  return *current;
}

void MaterialManager::Init(engine::Assets& assets) {
  auto manager = assets.Config<MaterialManager>(PATH);
  for (const std::string& error : manager->Check())
    engine::Log::Error(std::string("asset \"") + PATH + "\": " + error);
  // The manager becomes current even when Check found errors, which are only logged. This drops
  // the hold on the previous one, so references from Instance should not be kept across it.
  Current() = manager;
}

// Passing null acts like Reset: the next Instance call creates the defaults.
void MaterialManager::SetInstance(std::shared_ptr<const MaterialManager> manager) {
  Current() = std::move(manager);
}

void MaterialManager::Reset() {
  Current().reset();
}

engine::Color MaterialManager::GetRandomBodyColor(engine::Random& random) const {
  engine::Hsv hsv;
  // Separate statements fix the order of the draws, so equal generator states give equal colours.
  hsv.h = random.Value();
  hsv.s = random.Value();
  hsv.v = random.Value();
  return engine::HsvToRgb(hsv, 1.0f);
}

CarMaterial MaterialManager::GetBodyMaterial(const engine::Color& color) const {
  return Copy(bodyMat, color);
}

CarMaterial MaterialManager::GetWindowsMaterial(const engine::Color& color) const {
  return Copy(windowsMat, color);
}

CarMaterial MaterialManager::GetWheelsMaterial(const engine::Color& color) const {
  return Copy(wheelsMat, color);
}

CarMaterial MaterialManager::GetBodyMaterial(engine::Random& random) const {
  return Copy(bodyMat, GetRandomBodyColor(random));
}

void MaterialManager::UpdateMaterial(CarMaterial& material, int32_t type) const {
  // Valid types are indices into `bodyMatSettings`: with three entries, 0 to 2. An empty list
  // rejects every type.
  if (type < 0 || type >= ColorTypesCount()) {
    engine::Log::Error("MaterialManager: no finish for colour type " + std::to_string(type));
    return;
  }
  const MaterialSettings& settings = bodyMatSettings[static_cast<size_t>(type)];
  material.glossiness = settings.smothness;
  material.metallic = settings.metallic;
}

std::vector<const CarMaterial*> MaterialManager::GetMaterials(bool status, int32_t condition,
                                                              int32_t count) const {
  std::vector<const CarMaterial*> out;
  // Tested before the condition, so asking for no materials logs nothing, whatever the condition
  // is.
  if (count <= 0) return out;
  const auto& list = status ? statusMaterials : conditionMaterials;
  if (condition < 0 || static_cast<size_t>(condition) >= list.size()) {
    engine::Log::Error(std::string("MaterialManager: no ") + (status ? "status" : "condition") +
                       " material " + std::to_string(condition));
    return out;
  }
  // Repeats one pointer: a count of 3 gives three references to the same material, not copies.
  out.assign(static_cast<size_t>(count), &list[static_cast<size_t>(condition)]);
  return out;
}

const CarMaterial* MaterialManager::FindMaterial(const std::string& name) const {
  if (name == bodyMat.name) return &bodyMat;
  if (name == windowsMat.name) return &windowsMat;
  if (name == wheelsMat.name) return &wheelsMat;
  // Among fixed materials of the same name, the first one wins.
  for (const CarMaterial& m : materials)
    if (m.name == name) return &m;
  return nullptr;
}

std::vector<std::string> MaterialManager::Check() const {
  std::vector<std::string> errors;
  if (bodyMatSettings.empty()) errors.push_back("bodyMatSettings is empty (no colour types)");
  // GetMaterials indexes both lists by condition, so four entries cover conditions 0 to 3.
  if (conditionMaterials.size() < 4)
    errors.push_back("conditionMaterials needs an entry per damage class (4)");
  if (statusMaterials.size() < 4)
    errors.push_back("statusMaterials needs an entry per damage class (4)");
  return errors;
}
