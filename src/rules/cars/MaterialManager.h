#pragma once
// The paint and highlight materials of every car (asset "CarMaterials"): the three paintable
// templates (body, windows, wheels), the highlight per part condition and per status, the look
// of a locked variant, the finish of each body colour type, the default window and wheel
// colours, and the fixed materials of the other slots (chrome, rubber, lights...).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "rules/cars/CarMaterial.h"

namespace engine {
class Assets;
class Random;
}  // namespace engine

class MaterialManager {
 public:
  static constexpr const char* PATH = "CarMaterials";

  // The finish of one body colour type.
  struct MaterialSettings {
    float metallic = 0.5f;
    float smothness = 0.5f;

    template <class V>
    void Fields(V& v) {
      v("metallic", metallic);
      v("smothness", smothness);
    }
  };

  CarMaterial bodyMat{"Body", {1, 1, 1, 1}, 0.5f, 0.5f, {}};
  CarMaterial windowsMat{"Windows", {0.2f, 0.25f, 0.3f, 0.6f}, 0, 0.9f, {}};
  CarMaterial wheelsMat{"Wheels", {0.7f, 0.7f, 0.7f, 1}, 0.8f, 0.6f, {}};
  std::vector<CarMaterial> conditionMaterials;
  std::vector<CarMaterial> statusMaterials;
  CarMaterial lockedMaterial{"Locked", {0.1f, 0.1f, 0.1f, 1}, 0, 0.2f, {}};
  std::vector<MaterialSettings> bodyMatSettings;
  engine::Color defaultWindowsColor{0.2f, 0.25f, 0.3f, 0.6f};
  engine::Color defaultWheelsColor{0.7f, 0.7f, 0.7f, 1};
  // Fixed materials of the slots that are not painted.
  std::vector<CarMaterial> materials;

  // The scene's one manager: the one given to Init, or a manager with the defaults above.
  static const MaterialManager& Instance();
  // Loads "CarMaterials" (errors logged, defaults kept) and makes it the instance.
  static void Init(engine::Assets& assets);
  static void SetInstance(std::shared_ptr<const MaterialManager> manager);
  static void Reset();

  int32_t ColorTypesCount() const { return static_cast<int32_t>(bodyMatSettings.size()); }
  // Hue, saturation and brightness each uniform in [0, 1] (drawn in that order), alpha 1.
  engine::Color GetRandomBodyColor(engine::Random& random) const;
  engine::Color GetWindowsColor() const { return defaultWindowsColor; }
  engine::Color GetWheelsColor() const { return defaultWheelsColor; }

  // A new copy of the template with the given main colour.
  CarMaterial GetBodyMaterial(const engine::Color& color) const;
  CarMaterial GetWindowsMaterial(const engine::Color& color) const;
  CarMaterial GetWheelsMaterial(const engine::Color& color) const;
  // Without a colour: a random body colour, the default window and wheel colours.
  CarMaterial GetBodyMaterial(engine::Random& random) const;
  CarMaterial GetWindowsMaterial() const { return GetWindowsMaterial(defaultWindowsColor); }
  CarMaterial GetWheelsMaterial() const { return GetWheelsMaterial(defaultWheelsColor); }

  // Applies the finish of colour type `type`. A type without a finish is logged and changes
  // nothing.
  void UpdateMaterial(CarMaterial& material, int32_t type) const;
  // `count` references to statusMaterials[condition] (status) or conditionMaterials[condition];
  // empty when count <= 0 or when there is no such entry (logged).
  std::vector<const CarMaterial*> GetMaterials(bool status, int32_t condition, int32_t count) const;
  // The material of a slot name: the three templates, then the fixed materials; null if none.
  const CarMaterial* FindMaterial(const std::string& name) const;

  std::vector<std::string> Check() const;

  template <class V>
  void Fields(V& v) {
    v("bodyMat", bodyMat);
    v("windowsMat", windowsMat);
    v("wheelsMat", wheelsMat);
    v("conditionMaterials", conditionMaterials);
    v("statusMaterials", statusMaterials);
    v("lockedMaterial", lockedMaterial);
    v("bodyMatSettings", bodyMatSettings);
    v("defaultWindowsColor", defaultWindowsColor);
    v("defaultWheelsColor", defaultWheelsColor);
    v("materials", materials);
  }
};
