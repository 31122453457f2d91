#pragma once
// The named materials a room is painted with. A room starts from the kit's common paints
// (metals, rubber, glass, glowing parts) and adds its own; props name their paints, so one
// table row can say "Brick" or "Chrome" and every prop painted so shares one material.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace kit {

struct Paint {
  const char* name = "";
  engine::Color color{1, 1, 1, 1};
  float gloss = 0.3f;
  float metal = 0.0f;
  // Shown as it is, without light: lamps, signs, screens, the sky.
  bool unlit = false;
};

// A new material with the paint's name and looks (transparent when its alpha is below 1).
std::shared_ptr<engine::Material> MakeMaterial(const Paint& paint);

class Palette {
 public:
  // The kit's common paints: "Chrome", "Steel", "DarkSteel", "Rubber", "Glass", "Glow",
  // "WarmGlow", "White", "Black", "Wood", "Leaves", "Terracotta", "Cardboard", "Screen" (glows),
  // "Red", "Yellow", "Blue", "SkyGlow" (a skylight's daylight).
  Palette();

  // Adds paints; a paint with a name already there replaces it (a room's own "Chrome").
  void Add(std::initializer_list<Paint> paints);
  void Add(const Paint& paint);

  bool Has(const std::string& name) const { return materials_.count(name) > 0; }
  // The material of that name. An unknown name logs an error once and gives a loud magenta
  // material, so a typo shows on screen instead of failing the room.
  const std::shared_ptr<engine::Material>& Get(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<engine::Material>> materials_;
  mutable std::map<std::string, std::shared_ptr<engine::Material>> missing_;
};

}  // namespace kit
