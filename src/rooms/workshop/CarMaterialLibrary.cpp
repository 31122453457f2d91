/*
 * Turns the material records of the current manager into engine materials and hands them out in
 * two ways. Slot materials and highlights are made once and shared, so a change to one shows
 * wherever it is used. Paint copies are made new on each call, so one car can be recoloured
 * without touching another. Get ties the single library to the manager in use and starts a new one
 * when that manager is replaced.
 */
#include "rooms/workshop/CarMaterialLibrary.h"

#include "engine/core/Log.h"
#include "rules/cars/MaterialManager.h"

namespace {

std::unique_ptr<CarMaterialLibrary>& Current() {
  static std::unique_ptr<CarMaterialLibrary> current;
  return current;
}

std::shared_ptr<engine::Material> Highlight(std::vector<std::shared_ptr<engine::Material>>& list,
                                            int32_t index, const char* kind) {
  // The range check comes before the cast, since a negative index would wrap to a huge size.
  // CarPartObject::UpdateView takes the null result as "no highlight" and shows the paint.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    engine::Log::Error(std::string("car materials: no ") + kind + " material " +
                       std::to_string(index));
    return nullptr;
  }
  return list[static_cast<size_t>(index)];
}

std::shared_ptr<engine::Material> Painted(const CarMaterial& source, const engine::Color& color) {
  auto m = CarMaterialLibrary::Make(source);
  m->color = color;
  // Make chose the blend from the template's alpha; the new colour replaces that alpha, so the
  // choice is made again both ways. Alpha 0.5 gives Transparent, and alpha 1 gives Opaque even on
  // a see-through template.
  m->blend = color.a < 0.999f ? engine::BlendMode::Transparent : engine::BlendMode::Opaque;
  return m;
}

}  // namespace

CarMaterialLibrary& CarMaterialLibrary::Get() {
  const MaterialManager& manager = MaterialManager::Instance();
  auto& current = Current();
  // The manager is compared by address. Replacing the library ends the references that Find and
  // Locked returned, while copied shared pointers keep their materials alive.
  if (!current || current->manager_ != &manager) current.reset(new CarMaterialLibrary(manager));
  return *current;
}

void CarMaterialLibrary::Reset() {
  Current().reset();
}

CarMaterialLibrary::CarMaterialLibrary(const MaterialManager& manager) : manager_(&manager) {
  for (const CarMaterial& m : manager.conditionMaterials)
    condition_.push_back(Make(m));
  for (const CarMaterial& m : manager.statusMaterials)
    status_.push_back(Make(m));
  locked_ = Make(manager.lockedMaterial);
}

std::shared_ptr<engine::Material> CarMaterialLibrary::Make(const CarMaterial& source) {
  // The source's name is kept because CarPartObject::Init finds the slots to paint by comparing
  // material names.
  auto m = engine::Material::Create(source.name, source.color);
  m->metallic = source.metallic;
  m->glossiness = source.glossiness;
  if (source.color.a < 0.999f) m->blend = engine::BlendMode::Transparent;
  return m;
}

const std::shared_ptr<engine::Material>& CarMaterialLibrary::Find(const std::string& name) {
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  std::shared_ptr<engine::Material> made;
  if (const CarMaterial* source = manager_->FindMaterial(name)) {
    made = Make(*source);
  } else {
    engine::Log::Warning("car materials: no material \"" + name + "\"; drawn grey");
    made = engine::Material::Create(name, {0.6f, 0.6f, 0.6f, 1});
  }
  return byName_.emplace(name, std::move(made)).first->second;
}

std::shared_ptr<engine::Material> CarMaterialLibrary::Condition(int32_t index) {
  return Highlight(condition_, index, "condition");
}

std::shared_ptr<engine::Material> CarMaterialLibrary::Status(int32_t index) {
  return Highlight(status_, index, "status");
}

std::shared_ptr<engine::Material> CarMaterialLibrary::NewBody(const engine::Color& color) const {
  return Painted(manager_->bodyMat, color);
}

std::shared_ptr<engine::Material> CarMaterialLibrary::NewWindows(const engine::Color& color) const {
  return Painted(manager_->windowsMat, color);
}

std::shared_ptr<engine::Material> CarMaterialLibrary::NewWheels(const engine::Color& color) const {
  return Painted(manager_->wheelsMat, color);
}

void CarMaterialLibrary::UpdateMaterial(engine::Material& material, int32_t type) {
  const MaterialManager& manager = MaterialManager::Instance();
  if (type < 0 || type >= manager.ColorTypesCount()) {
    engine::Log::Error("car materials: no finish for colour type " + std::to_string(type));
    return;
  }
  const auto& settings = manager.bodyMatSettings[static_cast<size_t>(type)];
  material.SetFloat("_Glossiness", settings.smothness);
  material.SetFloat("_Metallic", settings.metallic);
}
