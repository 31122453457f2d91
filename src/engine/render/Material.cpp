/*
 * Numbers materials from 1 as they are made and routes the two named shading parameters to plain
 * fields; a name outside those two changes nothing and ends in a single warning.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
uint64_t NextMaterialId() {
  static uint64_t next = 0;
  return ++next;
}

void WarnUnknown(std::string_view parameter) {
  // The transparent comparator std::less<> lets a string_view be looked up without first building
  // a string.
  static std::set<std::string, std::less<>> warned;
  if (warned.count(parameter)) return;
  warned.emplace(parameter);
  Log::Warning("material parameter \"" + std::string(parameter) + "\" is not known");
}
}  // namespace

Material::Material(std::string materialName, Color mainColor)
    : name(std::move(materialName)), color(mainColor), id_(NextMaterialId()) {}

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
  return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(*this);
  // The copy constructor brought the source's id along, so a fresh one must replace it or both
  // materials would answer with the same id.
  copy->id_ = NextMaterialId();
  return copy;
}

void Material::SetFloat(std::string_view parameter, float value) {
  if (parameter == "_Metallic")
    metallic = value;
  else if (parameter == "_Glossiness")
    glossiness = value;
  else
    WarnUnknown(parameter);
}

float Material::GetFloat(std::string_view parameter) const {
  if (parameter == "_Metallic") return metallic;
  if (parameter == "_Glossiness") return glossiness;
  WarnUnknown(parameter);
  return 0.0f;
}

}  // namespace engine
