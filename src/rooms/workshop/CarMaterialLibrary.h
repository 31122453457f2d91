#pragma once
// The renderer's side of the car materials: one shared engine material per material of the
// current MaterialManager (paint templates, fixed slots, condition and status highlights, the
// locked look), made on first use. Meshes of every car share the fixed ones; each car makes its
// own copies of the three paintable templates. The finish of a body colour type is applied
// through the "_Glossiness" and "_Metallic" parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"

struct CarMaterial;
class MaterialManager;

class CarMaterialLibrary {
 public:
  // The library of MaterialManager::Instance(); rebuilt when the instance changes.
  static CarMaterialLibrary& Get();
  // Forgets every material (tests that swap the manager).
  static void Reset();

  // The shared material of a slot name; a name the manager does not know gets a neutral grey
  // material of that name (logged once).
  const std::shared_ptr<engine::Material>& Find(const std::string& name);
  // The highlights; null when the manager has no such entry (logged).
  std::shared_ptr<engine::Material> Condition(int32_t index);
  std::shared_ptr<engine::Material> Status(int32_t index);
  const std::shared_ptr<engine::Material>& Locked() const { return locked_; }

  // A car's own copies of the paint templates, with the given main colour.
  std::shared_ptr<engine::Material> NewBody(const engine::Color& color) const;
  std::shared_ptr<engine::Material> NewWindows(const engine::Color& color) const;
  std::shared_ptr<engine::Material> NewWheels(const engine::Color& color) const;

  // Sets "_Glossiness" and "_Metallic" to the finish of body colour type `type`; an unknown
  // type is logged and changes nothing.
  static void UpdateMaterial(engine::Material& material, int32_t type);

  // An engine material with the look of a car material.
  static std::shared_ptr<engine::Material> Make(const CarMaterial& source);

 private:
  explicit CarMaterialLibrary(const MaterialManager& manager);

  const MaterialManager* manager_;
  std::unordered_map<std::string, std::shared_ptr<engine::Material>> byName_;
  std::vector<std::shared_ptr<engine::Material>> condition_;
  std::vector<std::shared_ptr<engine::Material>> status_;
  std::shared_ptr<engine::Material> locked_;
};
